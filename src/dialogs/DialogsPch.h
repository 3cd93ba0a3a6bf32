#pragma once

// Precompiled header of the dialogs: the Qt headers most of them include.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QWidget>
