#pragma once

#include "cloud/StoreBuilderService.h"

#include <QCoroTask>

#include <functional>

// The import of the web store's new orders as sales, installed at start-up by the feature
// that owns web orders; while none is installed the panel's import button stays disabled.
using WebOrderImport = std::function<QCoro::Task<BuilderResult>()>;

void installWebOrderImport(WebOrderImport import);
// The installed import, or an empty function.
const WebOrderImport &webOrderImport();
