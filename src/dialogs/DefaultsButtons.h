#pragma once

#include <functional>

class QHBoxLayout;
class QWidget;

// "初期値呼出(&G)" and "初期値登録(&S)" side by side under their control ids,
// children of the dialog. Neither answers Enter: that is OK's.
QHBoxLayout* CreateDefaultsButtons(QWidget* dialog, int recallId, int registerId, std::function<void()> onRecall,
                                   std::function<void()> onRegister);
