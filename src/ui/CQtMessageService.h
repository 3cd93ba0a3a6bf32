#pragma once

#include "CMessageService.h"

#include <QMessageBox>

#include <memory>

// Message boxes on the screen: the style's buttons, icon and default button,
// over the given parent window (or the active window).
class CQtMessageService : public CMessageService {
public:
    explicit CQtMessageService(QWidget* parent = nullptr) : m_parent(parent) {}
    int Show(const std::string& text, const std::string& caption, unsigned style) override;
    void SetParent(QWidget* parent) { m_parent = parent; }

    // The box Show runs: buttons, icon and default button of the style. Each
    // button carries its answer (IDOK, IDYES ...) in the property "answer".
    static std::unique_ptr<QMessageBox> BuildBox(const std::string& text, const std::string& caption,
                                                 unsigned style, QWidget* parent);
    // The answer of a button of a box that BuildBox made; IDCANCEL for none.
    static int AnswerOf(const QAbstractButton* button);

private:
    QWidget* m_parent;
};
