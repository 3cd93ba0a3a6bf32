#pragma once

// Precompiled header of the Qt layer: the Qt headers most of its files include.
#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QTabBar>
#include <QWidget>
