#pragma once

#include "app/mainwindow/EntryScreenOpening.h"
#include "core/clsGlobalParam.h"
#include "platform/value/Value.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace platform::db {
class Connection;
}

namespace exchange {

// An LEA as a row writes it ("51-61040-5130121", "51-61040" for school 0),
// each part a whole number not below 0 padded to the code's digits, any
// other value as it reads.
QString leaCodeText(const platform::Value& county, const platform::Value& district, const platform::Value& school);

// True for a program whose screen, opened on a district's or a county
// office's row, keeps rows of the schools under it: the small schools, the
// class size lines of grade S, the foster youth school, the county office's
// school rows of adults in correctional facilities, the SELPA allocations'
// administrative units.
bool keepsRowsOfItsSchools(const QString& formName);

// Where the rows of a text data file may come in for the logged-on user: at
// an LEA whose row opens the row's screen in the user's main window. That
// LEA is the row's own, or for a program whose screen keeps rows of the
// schools under it (keepsRowsOfItsSchools) the district or county office
// above the row's school. The main window, logged on as this user at the
// working period, must hold it in one of the user's LEA lists (every kind
// of list the LEA menu offers the logged-on group, each scoped by the LEA
// the user logged on for, whichever row the main window highlights) and
// list the program in that kind's entry-screen list for it (its flag
// column, category, fiscal year, period and left-out forms), which shows
// only screens that one of the logged-on group's status pairs there covers
// (formsStatusPairs, the charter kind checked for a charter list). A school row
// of a program kept under its district is of a school the LEA directory
// holds open under it (the SELPA allocations' units are checked by their
// own key check). For every user group, a program whose screen keeps every
// row under the district or county office it opens for (no charter school
// or SELPA opens it, and it keeps no rows of its schools) takes rows of
// school 0 only. The program's screen must also open there, as a
// double-click on the program in one of those lists would open it: the
// opening table's tests (testEntryScreen), run on the working context as a
// click on that LEA's row right after the logon leaves it. The tests that
// read what the user has entered (the Annual small-school test, a filled
// Charter Status) refuse no row, nor does a program the table does not know.
// Built once per file; whether the screen opens is asked once per opening LEA
// that the file names (askOpening, where the import may read the database);
// answering reads nothing, so the check's worker threads may ask at once.
class TextImportScope {
public:
    TextImportScope(const core::clsGlobalParam& context, const QString& formName, platform::db::Connection& connection);

    struct Lea {
        qint64 county = 0;
        qint64 district = 0;
        qint64 school = 0;
        bool operator==(const Lea&) const = default;
    };

    // Why a row keyed to this county, district and school (Null where the
    // program has no such column) does not come in: the program is not
    // listed for the LEA that opens the row's screen, or its screen does not
    // open there, naming that LEA; or the row's LEA is in none of the user's
    // lists, naming it as the row writes it. Nothing for a row that comes in.
    // The row's opening LEA must have been asked (unaskedOpening).
    std::optional<QString> refusal(const platform::Value& county, const platform::Value& district,
        const platform::Value& school) const;

    // True where refusal refuses the row because the program's screen does
    // not open at the LEA that opens it.
    bool screenClosedFor(
        const platform::Value& county, const platform::Value& district, const platform::Value& school) const;

    // The LEA whose row opens the row's screen, where the program is listed
    // for it and whether its screen opens there is not asked yet.
    std::optional<Lea> unaskedOpening(
        const platform::Value& county, const platform::Value& district, const platform::Value& school) const;
    // Asks whether the program's screen opens at a listed LEA, in any of the
    // user's lists listing it there. A failing read throws; the LEA stays unasked.
    void askOpening(platform::db::Connection& connection, const Lea& lea);

private:
    struct ListAnswers;
    // The LEAs of the logged-on user's list of a kind, and those of them
    // for which the kind's entry-screen list lists the program and the
    // logged-on group's status pairs there cover it.
    void addList(platform::db::Connection& connection, const core::clsGlobalParam& context, qint32 kind,
        ListAnswers& answers);
    // What the scope answers for a row of these keys.
    enum class Answer {
        Taken,
        Outside,         // the row's LEA is in none of the user's lists
        NotAtSchoolZero, // the program keeps every row at school 0
        NotListed,       // no list of the user shows the program for the opening LEA
        ScreenClosed,    // the program's screen does not open at the opening LEA
        Unasked,         // whether it opens there was not asked
    };
    Answer answerFor(
        const platform::Value& county, const platform::Value& district, const platform::Value& school) const;
    // The row's LEA, where its keys are whole numbers (school 0 without a school column).
    std::optional<Lea> rowLeaOf(
        const platform::Value& county, const platform::Value& district, const platform::Value& school) const;
    // The LEA whose row opens the screen of a row of that LEA.
    Lea openingOf(const Lea& row) const;

    // An LEA whose entry-screen list shows the program: the rows of the
    // lists that show it there, and whether the screen opens at it.
    struct Offer {
        enum class Screen { Unasked, Opens, Closed };
        std::vector<app::LeaListRow> rows;
        Screen screen = Screen::Unasked;
    };

    QString m_formName;
    core::clsGlobalParam m_logon; // the working context the import runs in
    QSet<Lea> m_listed;           // the LEAs of every list of the user
    QHash<Lea, Offer> m_offering; // those whose entry-screen list shows the program
    QSet<Lea> m_schools;  // the open schools of the directory, for a program kept under a district
    bool m_schoolZeroOnly = false; // the program keeps every row under its district or county office
    bool m_keptAbove = false;      // the program's rows of schools are kept by the district or county office
    bool m_unitSchools = false;    // the row's school is checked elsewhere (a SELPA administrative unit)
};

size_t qHash(const TextImportScope::Lea& lea, size_t seed = 0);

} // namespace exchange
