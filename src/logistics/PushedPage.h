#pragma once

#include <functional>

class QWidget;

// Shows the page as a window over the one that holds over, sized like it and deleted when it
// closes; closed runs once it is gone.
void pushPage(QWidget *page, QWidget *over, std::function<void()> closed);
