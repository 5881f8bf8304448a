#pragma once

#include "platform/errors/ErrorHandler.h"
#include "tests/support/FailingWrites.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

// An error handler for tests that fail writes one at a time and cannot say
// beforehand whether an error comes: while it lives it is the installed
// handler and answers every error with one action, as the user at the error
// box would. Before answering it keeps the report and what `stored` reads
// then (the database as the box shows), and lets the disk's fault go: the
// user answers once the disk works again. From the fifth error of its life
// on it answers Ignore, so that a Retry that can never succeed ends.
class AnsweringErrorHandler final : public platform::errors::ErrorHandler {
public:
    AnsweringErrorHandler(platform::errors::ErrorAction answer, std::function<QStringList()> stored)
        : m_answer(answer)
        , m_stored(std::move(stored))
        , m_previous(platform::errors::setErrorHandler(this))
    {
    }
    ~AnsweringErrorHandler() override { platform::errors::setErrorHandler(m_previous); }
    AnsweringErrorHandler(const AnsweringErrorHandler&) = delete;
    AnsweringErrorHandler& operator=(const AnsweringErrorHandler&) = delete;

    platform::errors::ErrorAction handle(const platform::errors::ErrorReport& report) override
    {
        FailingWrites::instance().heal();
        reports.push_back(report);
        storedWhenAsked.push_back(m_stored());
        return reports.size() < 5 ? m_answer : platform::errors::ErrorAction::Ignore;
    }

    std::vector<platform::errors::ErrorReport> reports;
    std::vector<QStringList> storedWhenAsked;

private:
    platform::errors::ErrorAction m_answer;
    std::function<QStringList()> m_stored;
    platform::errors::ErrorHandler* m_previous;
};

} // namespace testsupport
