// The second start's message as the running program's socket reader takes it:
// the input's first byte sets how many bytes each read brings, the rest is
// what arrives. Each read decides whether to wait, refuse or decode; a
// message decodes only when the reader takes it whole, and its paths make the
// very same message again.
#include "CInstanceHandOver.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    using Reception = CInstanceHandOver::Reception;
    const qsizetype piece = qsizetype(data[0]) + 1;
    // The input is read where it lies, and what arrives goes into one buffer
    // reserved once: a run allocates next to nothing, so the sanitizer's
    // quarantine of freed blocks does not grow the process over a long run.
    const QByteArray arriving =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QByteArray received;
    received.reserve(arriving.size());
    Reception reception = Reception::Incomplete;
    for (qsizetype at = 0; at < arriving.size() && reception == Reception::Incomplete; at += piece) {
        received.append(arriving.constData() + at, std::min(piece, arriving.size() - at));
        reception = CInstanceHandOver::Receive(received);
        // Nothing beyond the bound is ever held while waiting.
        if (reception == Reception::Incomplete && received.size() > CInstanceHandOver::kMaxMessageSize)
            std::abort();
    }
    const auto paths = CInstanceHandOver::DecodeMessage(received);
    if (!paths)
        return 0;
    if (reception != Reception::Complete || CInstanceHandOver::EncodeMessage(*paths) != received)
        std::abort();
    for (const std::string& path : *paths)
        if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
            std::abort();
    return 0;
}
