#include "WebStoreModule.h"

#include "MyStoreScreen.h"

void registerWebStoreModule()
{
    registerMyStorePage();
}
