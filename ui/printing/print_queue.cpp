/*
 * Asks CUPS directly about the default printer and about how the last request went. defaultPrinter
 * connects to the server, waiting up to five seconds, lists its destinations, takes the default
 * among them and reads its state from that destination's options. refusalOfLastJob and
 * lastJobFoundPrinterNotAccepting read cupsLastError, which holds the status of the calling
 * thread's latest CUPS request. They therefore describe the job only when called right after it is
 * handed on.
 */
#include "ui/printing/print_queue.h"

#include <cups/cups.h>

#include <memory>

namespace vantrel::ui {

namespace {

// A server on another machine that does not answer is given this long.
constexpr int kConnectMilliseconds = 5000;

QString lastErrorText()
{
    return QString::fromLocal8Bit(cupsLastErrorString());
}

// The printers the server offers, with the user's own default and options.
struct Destinations {
    // list is declared before count, so it is first set to nullptr and then filled by
    // cupsGetDests2 as count is initialised; the other order would wipe the pointer.
    explicit Destinations(http_t* server) : count(cupsGetDests2(server, &list)) {}
    ~Destinations() { cupsFreeDests(count, list); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    cups_dest_t* list = nullptr;
    int count = 0;
};

bool isRefusal(ipp_status_t status)
{
    // Every successful IPP status lies at or below this one, so any status above it counts as a
    // refusal.
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace

DefaultPrinter defaultPrinter()
{
    using State = DefaultPrinter::State;
    const std::unique_ptr<http_t, decltype(&httpClose)> server(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMilliseconds, nullptr),
        &httpClose);
    if (!server)
        return {State::NoPrintServer, {}, lastErrorText()};
    const Destinations destinations(server.get());
    // Zero destinations together with service-unavailable tells a server that cannot answer apart
    // from one that has no printers.
    if (destinations.count == 0 && cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return {State::NoPrintServer, {}, lastErrorText()};
    const cups_dest_t* chosen = cupsGetDest(nullptr, nullptr, destinations.count, destinations.list);
    if (!chosen)
        return {destinations.count == 0 ? State::NoPrinter : State::NoDefault, {}, {}};

    DefaultPrinter printer{State::Ready, QString::fromLocal8Bit(chosen->name), {}};
    if (chosen->instance)
        printer.name += u'/' + QString::fromLocal8Bit(chosen->instance);
    const auto option = [chosen](const char* name) {
        return QByteArray(cupsGetOption(name, chosen->num_options, chosen->options));
    };
    // Options come back as text: printer-state holds the IPP state number, so a stopped printer
    // reads as the number of IPP_PSTATE_STOPPED written out.
    if (option("printer-is-accepting-jobs") == "false")
        printer.state = State::NotAcceptingJobs;
    else if (option("printer-state") == QByteArray::number(IPP_PSTATE_STOPPED))
        printer.state = State::Paused;
    const QByteArray reasons = option("printer-state-reasons");
    // Reasons are kept only to explain a printer that is not ready; "none" is the server's word
    // for no reasons.
    if (printer.state != State::Ready && !reasons.isEmpty() && reasons != "none")
        printer.detail = QString::fromLocal8Bit(reasons);
    return printer;
}

QString refusalOfLastJob()
{
    return isRefusal(cupsLastError()) ? lastErrorText() : QString();
}

bool lastJobFoundPrinterNotAccepting()
{
    return cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS;
}

} // namespace vantrel::ui
