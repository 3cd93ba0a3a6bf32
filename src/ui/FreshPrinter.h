#pragma once

#include <memory>

class QPrinter;

// A new printer set up as the given one: the same printer or file, paper,
// orientation, margins, copies and colour. Each print job and each preview
// runs on one of its own, because a printer's paint engine keeps state from
// one job to the next (a second PDF job on it drew every figure but the texts
// larger and off its place).
std::unique_ptr<QPrinter> FreshPrinterLike(const QPrinter& chosen);
