// Builds the manual the help menu opens: reads the Markdown source and prints
// it into a PDF in Japanese fonts, so that no typesetting system is needed.
//
//   kv_make_manual <manual.md> <KALVENTO3.PDF>
//
// Runs on Qt's offscreen platform; the IPA Gothic fonts must be installed.
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {

const QString kBodyFamily = QStringLiteral("IPAPGothic");
// Fixed-pitch text (commands, file names) keeps its columns.
const QString kFixedFamily = QStringLiteral("IPAGothic");
constexpr double kBodyPointSize = 10.0;
constexpr double kMarginMillimetres = 18.0;

int fail(const QString& message)
{
    std::fprintf(stderr, "kv_make_manual: %s\n", qPrintable(message));
    return 1;
}

bool fontsInstalled()
{
    const QStringList families = QFontDatabase::families();
    return families.contains(kBodyFamily) && families.contains(kFixedFamily);
}

// Markdown's code spans and blocks ask for the system's fixed font, which has
// no Japanese glyphs: every run of text gets one of the two IPA faces.
void useJapaneseFaces(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            QTextCharFormat format;
            format.setFontFamilies({part.charFormat().fontFixedPitch() ? kFixedFamily : kBodyFamily});
            QTextCursor cursor(&document);
            cursor.setPosition(part.position());
            cursor.setPosition(part.position() + part.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 3)
        return fail(QStringLiteral("usage: kv_make_manual <manual.md> <output.pdf>"));
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(source.fileName()));
    if (!fontsInstalled())
        return fail(QStringLiteral("the fonts %1 and %2 are not installed (fonts-ipafont-gothic)")
                        .arg(kBodyFamily, kFixedFamily));

    QTextDocument document;
    QFont body(kBodyFamily);
    body.setPointSizeF(kBodyPointSize);
    document.setDefaultFont(body);
    document.setMarkdown(QString::fromUtf8(source.readAll()), QTextDocument::MarkdownDialectGitHub);
    useJapaneseFaces(document);

    // Written beside the target and renamed: a failed run leaves no half manual.
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(output.fileName()));
    {
        QPdfWriter writer(&output);
        writer.setTitle(QStringLiteral("Kalvento3 ユーザーマニュアル"));
        writer.setCreator(QStringLiteral("Kalvento3"));
        writer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
            QPageLayout::Millimeter));
        document.print(&writer);
    }
    if (!output.commit())
        return fail(QStringLiteral("cannot write %1").arg(output.fileName()));
    return 0;
}
