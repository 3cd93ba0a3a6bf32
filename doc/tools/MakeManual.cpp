// Builds the manual the help menu opens: reads the Markdown source and prints
// it into a PDF in Japanese fonts, so that no typesetting system is needed.
//
//   kv_make_manual <manual.md> <KALVENTO3.PDF>
//
// Pictures are named in the Markdown relative to the manual's folder.
// Runs on Qt's offscreen platform; the IPA Gothic fonts must be installed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kBodyFamily = QStringLiteral("IPAPGothic");
// Fixed-pitch text (commands, file names) keeps its columns.
const QString kFixedFamily = QStringLiteral("IPAGothic");
constexpr double kBodyPointSize = 10.0;
constexpr double kMarginMillimetres = 18.0;
// The document is laid out in the units of a 96 dpi screen, which the PDF
// writer scales to the page: Qt's own unit for text documents.
constexpr double kLayoutDpi = 96.0;
constexpr double kMillimetresPerInch = 25.4;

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

// Every run of text in turn, with a cursor that selects it.
void forEachFragment(QTextDocument& document,
                     const std::function<void(const QTextFragment&, QTextCursor&)>& visit)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            QTextCursor cursor(&document);
            cursor.setPosition(part.position());
            cursor.setPosition(part.position() + part.length(), QTextCursor::KeepAnchor);
            visit(part, cursor);
        }
    }
}

// Markdown's code spans and blocks ask for the system's fixed font, which has
// no Japanese glyphs: every run of text gets one of the two IPA faces.
void useJapaneseFaces(QTextDocument& document)
{
    forEachFragment(document, [](const QTextFragment& part, QTextCursor& cursor) {
        QTextCharFormat format;
        format.setFontFamilies({part.charFormat().fontFixedPitch() ? kFixedFamily : kBodyFamily});
        cursor.mergeCharFormat(format);
    });
}

// Reads every picture the manual names from the manual's folder into the
// document, shown no wider than the text and no taller than half a page, so
// that a picture leaves room for the text it illustrates. A picture that
// cannot be read stops the build: the PDF would show an empty frame instead.
bool loadPictures(QTextDocument& document, const QDir& folder, QSizeF largest, QString& unreadable)
{
    bool allRead = true;
    forEachFragment(document, [&](const QTextFragment& part, QTextCursor& cursor) {
        if (!allRead || !part.charFormat().isImageFormat())
            return;
        QTextImageFormat format = part.charFormat().toImageFormat();
        const QImage picture(folder.filePath(format.name()));
        if (picture.isNull()) {
            unreadable = folder.filePath(format.name());
            allRead = false;
            return;
        }
        document.addResource(QTextDocument::ImageResource, QUrl(format.name()), picture);
        const double scale =
            std::min({1.0, largest.width() / picture.width(), largest.height() / picture.height()});
        format.setWidth(picture.width() * scale);
        format.setHeight(picture.height() * scale);
        cursor.setCharFormat(format);
    });
    return allRead;
}

QPageLayout pageLayout()
{
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

// The printable part of the page in layout units.
QSizeF layoutPageSize(const QPageLayout& layout)
{
    const QSizeF millimetres = layout.paintRect(QPageLayout::Millimeter).size();
    return millimetres * (kLayoutDpi / kMillimetresPerInch);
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

    const QPageLayout layout = pageLayout();
    QTextDocument document;
    QFont body(kBodyFamily);
    body.setPointSizeF(kBodyPointSize);
    document.setDefaultFont(body);
    // A page size of its own makes the document break its pages on the
    // printable part of the paper, so pictures can be sized to the text.
    document.setPageSize(layoutPageSize(layout));
    document.setMarkdown(QString::fromUtf8(source.readAll()), QTextDocument::MarkdownDialectGitHub);
    useJapaneseFaces(document);
    const QSizeF largestPicture(document.pageSize().width() - 2 * document.documentMargin(),
                                document.pageSize().height() / 2);
    QString unreadable;
    if (!loadPictures(document, QFileInfo(source.fileName()).absoluteDir(), largestPicture, unreadable))
        return fail(QStringLiteral("cannot read the picture %1").arg(unreadable));

    // Written beside the target and renamed: a failed run leaves no half manual.
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(output.fileName()));
    {
        QPdfWriter writer(&output);
        writer.setTitle(QStringLiteral("Kalvento3 ユーザーマニュアル"));
        writer.setCreator(QStringLiteral("Kalvento3"));
        writer.setPageLayout(layout);
        document.print(&writer);
    }
    if (!output.commit())
        return fail(QStringLiteral("cannot write %1").arg(output.fileName()));
    return 0;
}
