/*
 * Copies the settings one by one into a new printer, since a QPrinter cannot be copied; a setting
 * not listed keeps its default. The caller owns the result.
 */
#include "FreshPrinter.h"

#include <QPrinter>

std::unique_ptr<QPrinter> FreshPrinterLike(const QPrinter& chosen)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The printer name is carried over for native output only; otherwise the format and file name
    // describe the target.
    if (chosen.outputFormat() == QPrinter::NativeFormat)
        printer->setPrinterName(chosen.printerName());
    printer->setOutputFormat(chosen.outputFormat());
    printer->setOutputFileName(chosen.outputFileName());
    printer->setPageLayout(chosen.pageLayout());
    printer->setFullPage(chosen.fullPage());
    printer->setCopyCount(chosen.copyCount());
    printer->setCollateCopies(chosen.collateCopies());
    printer->setColorMode(chosen.colorMode());
    printer->setDuplex(chosen.duplex());
    printer->setDocName(chosen.docName());
    return printer;
}
