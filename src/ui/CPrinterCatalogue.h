#pragma once

#include <QString>
#include <QStringList>

// The printers the system offers and its default one. The print dialogs and
// the application's printer ask this; tests install a list of their own.
class CPrinterCatalogue {
public:
    virtual ~CPrinterCatalogue() = default;

    virtual QStringList Names() const;
    // Empty when the system has no default printer.
    virtual QString DefaultName() const;
    bool Has(const QString& name) const { return !name.isEmpty() && Names().contains(name); }

    // The catalogue in use: the installed one, else the system's.
    static const CPrinterCatalogue& Current();
    // null: the system's again.
    static void Install(const CPrinterCatalogue* catalogue);
};
