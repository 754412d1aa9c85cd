// Steps the real-window tests share: letting the pending events run and
// finding a menu command of a window.
#pragma once
#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include "gui/q_platform.h"

inline void Settle() {
  for (int i = 0; i < 5; ++i) tQtApplication::ProcessEvents();
}

inline QAction* MenuAction(QWidget* aWindow, const QString& aText) {
  for (QAction* a : aWindow->findChildren<QMenuBar*>().value(0)->actions())
    if (a->text() == aText) return a;
  return nullptr;
}
