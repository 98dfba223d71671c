/*
 * Writes a text report when the process dies from a fatal signal or through std::terminate, then
 * lets it die. Install fills the global folder and header buffers and registers OnFatalSignal and
 * OnTerminate; each builds g_reason and calls WriteReport, which writes the header, time and
 * reason and then the stack twice, with plain and with demangled names. g_reporting lets the first
 * handler alone write, so the SIGABRT that ends OnTerminate adds no second report. FixedText and
 * WriteAll build and send the text without allocating.
 */
#include "engine/crash/CrashHandler.h"

#define UNW_LOCAL_ONLY
#include <libunwind.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <typeinfo>

namespace engine {

namespace {

// Everything the handlers use is set up front in fixed buffers: a crashing process may have a broken heap.
constexpr std::size_t PATH_CAPACITY = 4096;
constexpr std::size_t HEADER_CAPACITY = 512;
constexpr std::size_t REASON_CAPACITY = 1024;
constexpr std::size_t SYMBOL_CAPACITY = 1024;
// WriteFrame alone keeps over 6 KB of buffers on the stack, and the unwinder needs room as well,
// so this must stay well above that.
constexpr std::size_t ALTERNATE_STACK_SIZE = std::size_t{256} * 1024;
constexpr int MAX_FRAMES = 64;
// A handler that hangs (a lock held by the crashed code) must not keep a dead game on screen.
constexpr unsigned HANDLER_DEADLINE_SECONDS = 10;
constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

char g_folder[PATH_CAPACITY];
char g_header[HEADER_CAPACITY];
char g_reason[REASON_CAPACITY];
char g_reportPath[PATH_CAPACITY];
alignas(16) char g_alternateStack[ALTERNATE_STACK_SIZE];
std::atomic<bool> g_installed{false};
std::atomic<bool> g_reporting{false};

// Cuts text that does not fit and still ends it with a zero: with a capacity of 4, abcdef becomes
// abc. The capacity must be at least 1.
void CopyText(char* target, std::size_t capacity, const char* source) {
    std::size_t length = std::strlen(source);
    if (length >= capacity) {
        length = capacity - 1;
    }
    std::memcpy(target, source, length);
    target[length] = '\0';
}

// Text into a fixed buffer, cut at its end.
class FixedText {
public:
    FixedText(char* buffer, std::size_t capacity) : _buffer(buffer), _capacity(capacity) {
        _buffer[0] = '\0';
    }

    FixedText& Text(const char* text) {
        while (text != nullptr && *text != '\0') {
            Char(*text++);
        }
        return *this;
    }
    // Digits come out lowest first, so they are gathered and then sent in reverse. The do loop
    // makes 0 print as one digit, and minDigits pads with zeros: 7 with 2 gives 07. The 32 places
    // hold any 64-bit value in base 10 or 16.
    FixedText& Number(std::uint64_t value, unsigned base = 10, int minDigits = 1) {
        char digits[32];
        int count = 0;
        do {
            const unsigned digit = static_cast<unsigned>(value % base);
            digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
            value /= base;
        } while (value != 0 && count < 32);
        while (count < minDigits && count < 32) {
            digits[count++] = '0';
        }
        while (count > 0) {
            Char(digits[--count]);
        }
        return *this;
    }
    FixedText& Hex(std::uint64_t value) { return Text("0x").Number(value, 16, 1); }
    FixedText& Char(char c) {
        // One place is kept for the end mark, which is rewritten after each character, so Get
        // returns a complete string at any time.
        if (_length + 1 < _capacity) {
            _buffer[_length++] = c;
            _buffer[_length] = '\0';
        }
        return *this;
    }
    const char* Get() const { return _buffer; }

private:
    char* _buffer;
    std::size_t _capacity;
    std::size_t _length = 0;
};

void WriteAll(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        // A short write goes on from where it stopped; an error or zero ends the loop, since
        // retrying could spin for ever in a dying process.
        if (written <= 0) {
            return;
        }
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

struct UtcTime {
    std::int64_t year;
    unsigned month, day, hour, minute, second;
};

// The civil date of a Unix time, without the C library's locale-bound calls.
UtcTime ToUtc(std::int64_t unixSeconds) {
    std::int64_t days = unixSeconds / 86400;
    std::int64_t rest = unixSeconds % 86400;
    // Division rounds towards zero, so times before 1970 need a correction: -1 gives day 0 and
    // rest -1, which becomes day -1 and 86399, that is 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Counts from 1 March of year 0 instead, so a leap day falls at the end of a year. Unix day 0
    // becomes 719468: era 4, day 135080 of the era, year 369, day 306 of the year, month index 10,
    // and so 1 January 1970.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Counted from March, five months in a row take 153 days (31, 30, 31, 30, 31), so the month
    // follows without a table.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    UtcTime time{};
    time.day = static_cast<unsigned>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    time.month = static_cast<unsigned>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close the year that began in March, so they belong to the next calendar
    // year.
    time.year = yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0);
    time.hour = static_cast<unsigned>(rest / 3600);
    time.minute = static_cast<unsigned>(rest % 3600 / 60);
    time.second = static_cast<unsigned>(rest % 60);
    return time;
}

const char* SignalName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "unknown signal";
    }
}

const char* SignalMeaning(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "invalid memory access";
    case SIGBUS:
        return "bus error";
    case SIGFPE:
        return "arithmetic error";
    case SIGILL:
        return "illegal instruction";
    case SIGABRT:
        return "aborted";
    default:
        return "unknown";
    }
}

// "signal SIGSEGV (invalid memory access) at 0x10" for a fault of the game's own, "signal SIGSEGV sent by
// process 4028" for one that another process sent with kill: its si_addr is no address, it holds the
// sender's process number.
void WriteSignalReason(FixedText& reason, int signal, const siginfo_t* info) {
    reason.Text("signal ").Text(SignalName(signal));
    // On Linux a code of 0 or below marks a signal sent by a process and not raised by a fault.
    // One from this process itself, as abort sends, gets the usual text without an address.
    const bool sent = info != nullptr && info->si_code <= 0;
    if (sent && info->si_pid != ::getpid()) {
        reason.Text(" sent by process ").Number(static_cast<std::uint64_t>(info->si_pid));
        return;
    }
    reason.Text(" (").Text(SignalMeaning(signal)).Char(')');
    if ((signal == SIGSEGV || signal == SIGBUS) && info != nullptr && !sent) {
        reason.Text(" at ").Hex(reinterpret_cast<std::uintptr_t>(info->si_addr));
    }
}

// One frame: "  #3 0x55d0c0a1b2c3 _ZN2ov4Game4StepEi + 0x1a (/usr/games/orvanta)", or with the name
// demangled ("ov::Game::Step(int)"). Demangling allocates, which a crash inside the allocator may not
// survive, so the plain names are written first.
void WriteFrame(int fd, int index, unw_cursor_t& cursor, bool demangle) {
    unw_word_t ip = 0;
    unw_get_reg(&cursor, UNW_REG_IP, &ip);
    char symbol[SYMBOL_CAPACITY];
    unw_word_t offset = 0;
    const int named = unw_get_proc_name(&cursor, symbol, sizeof symbol, &offset);

    char lineBuffer[SYMBOL_CAPACITY + PATH_CAPACITY + 64];
    FixedText line(lineBuffer, sizeof lineBuffer);
    line.Text("  #").Number(static_cast<std::uint64_t>(index)).Text(" ").Hex(ip).Text(" ");
    // ENOMEM means the name was cut to fit the buffer, and the part that fits is still worth
    // printing.
    if (named == 0 || named == -UNW_ENOMEM) {
        int status = -1;
        // A C function name does not demangle; status is then not 0 and the plain name is used.
        char* demangled = demangle ? abi::__cxa_demangle(symbol, nullptr, nullptr, &status) : nullptr;
        line.Text(status == 0 && demangled != nullptr ? demangled : symbol);
        std::free(demangled);
        line.Text(" + ").Hex(offset);
    } else {
        line.Text("??");
    }
    Dl_info module{};
    if (::dladdr(reinterpret_cast<void*>(ip), &module) != 0 && module.dli_fname != nullptr) {
        line.Text(" (").Text(module.dli_fname).Text(")");
    }
    line.Char('\n');
    WriteAll(fd, line.Get());
}

// From a signal the stack is read from the interrupted context, so it starts at the crashing frame; from
// std::terminate it starts here and shows terminate's own frames too.
void WriteStack(int fd, void* signalContext, bool demangle) {
    unw_context_t context;
    unw_cursor_t cursor;
    // The context must be captured in this function, since unwinding from it is valid only while
    // the function that called unw_getcontext has not returned.
    const int started =
        signalContext != nullptr
            ? unw_init_local2(&cursor, static_cast<unw_context_t*>(signalContext), UNW_INIT_SIGNAL_FRAME)
            : (unw_getcontext(&context) == 0 ? unw_init_local(&cursor, &context) : -1);
    if (started != 0) {
        WriteAll(fd, "  (the stack could not be read)\n");
        return;
    }
    for (int index = 0; index < MAX_FRAMES; ++index) {
        WriteFrame(fd, index, cursor, demangle);
        if (unw_step(&cursor) <= 0) {
            break;
        }
    }
}

void WriteReport(void* signalContext) {
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const UtcTime utc = ToUtc(now);
    FixedText path(g_reportPath, sizeof g_reportPath);
    path.Text(g_folder).Char('/').Text(CrashHandler::REPORT_PREFIX);
    path.Number(static_cast<std::uint64_t>(utc.year), 10, 4).Number(utc.month, 10, 2).Number(utc.day, 10, 2);
    path.Char('-').Number(utc.hour, 10, 2).Number(utc.minute, 10, 2).Number(utc.second, 10, 2);
    path.Char('-').Number(static_cast<std::uint64_t>(::getpid())).Text(CrashHandler::REPORT_SUFFIX);

    // O_EXCL refuses an existing file, so an earlier report is not overwritten.
    const int fd = ::open(g_reportPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        WriteAll(STDERR_FILENO, "Crash report could not be written to ");
        WriteAll(STDERR_FILENO, g_reportPath);
        WriteAll(STDERR_FILENO, "\n");
        return;
    }
    char headBuffer[HEADER_CAPACITY + REASON_CAPACITY + 128];
    FixedText head(headBuffer, sizeof headBuffer);
    head.Text(g_header).Char('\n');
    head.Text("time: ")
        .Number(static_cast<std::uint64_t>(utc.year), 10, 4)
        .Char('-')
        .Number(utc.month, 10, 2);
    head.Char('-').Number(utc.day, 10, 2).Char(' ').Number(utc.hour, 10, 2).Char(':');
    head.Number(utc.minute, 10, 2).Char(':').Number(utc.second, 10, 2).Text(" UTC\n");
    head.Text("process: ").Number(static_cast<std::uint64_t>(::getpid())).Char('\n');
    head.Text("reason: ").Text(g_reason).Char('\n');
    head.Text("stack:\n");
    // The reason goes to the file before the stack is walked, a step that can fail on damaged
    // memory.
    WriteAll(fd, headBuffer);
    WriteStack(fd, signalContext, false);
    ::fsync(fd);
    WriteAll(fd, "stack, demangled:\n");
    WriteStack(fd, signalContext, true);
    ::fsync(fd);
    ::close(fd);
    WriteAll(STDERR_FILENO, "Crash report written to ");
    WriteAll(STDERR_FILENO, g_reportPath);
    WriteAll(STDERR_FILENO, "\n");
}

// The signal stays blocked while its handler runs, so the raise at the end takes effect once this
// function returns.
void OnFatalSignal(int signal, siginfo_t* info, void* context) {
    if (!g_reporting.exchange(true)) {
        ::alarm(HANDLER_DEADLINE_SECONDS);
        FixedText reason(g_reason, sizeof g_reason);
        WriteSignalReason(reason, signal, info);
        WriteReport(context);
    }
    // The default action ends the process as the signal would have without us.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

[[noreturn]] void OnTerminate() {
    if (!g_reporting.exchange(true)) {
        ::alarm(HANDLER_DEADLINE_SECONDS);
        FixedText reason(g_reason, sizeof g_reason);
        reason.Text("std::terminate");
        // Empty when terminate was called without an exception in flight, for instance by
        // destroying a joinable std::thread; the reason is then just "std::terminate".
        if (const std::exception_ptr current = std::current_exception()) {
            reason.Text(": uncaught exception");
            if (const std::type_info* type = abi::__cxa_current_exception_type()) {
                int status = -1;
                char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
                reason.Text(" ").Text(status == 0 && demangled != nullptr ? demangled : type->name());
                std::free(demangled);
            }
            // Rethrowing gives access to what() from an exception_ptr. A thrown int lands in the
            // second catch and leaves "std::terminate: uncaught exception int".
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& error) {
                reason.Text(": ").Text(error.what());
            } catch (...) {
            }
        }
        WriteReport(nullptr);
    }
    // SIGABRT finds the report written and lets the process die.
    std::abort();
}

} // namespace

// Both texts are copied, so the caller's strings may go away. A later call replaces them without
// registering the handlers again.
void CrashHandler::Install(const std::string& reportFolder, const std::string& header) {
    CopyText(g_folder, sizeof g_folder, reportFolder.c_str());
    CopyText(g_header, sizeof g_header, header.c_str());
    if (g_installed.exchange(true)) {
        return;
    }
    stack_t alternate{};
    alternate.ss_sp = g_alternateStack;
    alternate.ss_size = sizeof g_alternateStack;
    // A stack overflow leaves no stack to run the handler on; it runs on this one.
    ::sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // No further signal is blocked, so a different fatal signal inside the handler enters it
    // again, finds g_reporting set and ends the process.
    sigemptyset(&action.sa_mask);
    for (const int signal : FATAL_SIGNALS) {
        ::sigaction(signal, &action, nullptr);
    }
    std::set_terminate(OnTerminate);
}

bool CrashHandler::IsInstalled() {
    return g_installed.load();
}

} // namespace engine
