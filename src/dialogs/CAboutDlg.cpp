/*
 * Builds a dialog with a read-only version text above its button row; VersionText puts the text
 * together anew at each call and needs no dialog.
 */
#include "CAboutDlg.h"

#include "SystemFunctions.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : CActDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    // The stored text keeps its Windows line break; the control shows two lines.
    auto* text = new QPlainTextEdit(QString::fromStdString(VersionText()).replace("\r\n", "\n"), this);
    SetControlId(text, kVersionText);
    text->setReadOnly(true);
    // Room for four lines, which leaves space round the two shown.
    text->setFixedHeight(text->fontMetrics().lineSpacing() * 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QString()));
}

std::string CAboutDlg::VersionText()
{
    return "Kalvento3\r\nVersion " + GetProductVersion() + "\t";
}
