/*
 * Answers printer queries from QPrinterInfo unless Install has put another catalogue in its place
 * for Current to return.
 */
#include "CPrinterCatalogue.h"

#include <QPrinterInfo>

namespace {

// Not owned: the catalogue must stay alive until another one, or null, is installed.
const CPrinterCatalogue* g_installed = nullptr;

} // namespace

QStringList CPrinterCatalogue::Names() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString CPrinterCatalogue::DefaultName() const
{
    const QString name = QPrinterInfo::defaultPrinterName();
    // A system without a default still prints: the first printer serves.
    if (name.isEmpty() && !Names().isEmpty())
        return Names().front();
    return name;
}

const CPrinterCatalogue& CPrinterCatalogue::Current()
{
    static const CPrinterCatalogue system;
    return g_installed ? *g_installed : system;
}

void CPrinterCatalogue::Install(const CPrinterCatalogue* catalogue)
{
    g_installed = catalogue;
}
