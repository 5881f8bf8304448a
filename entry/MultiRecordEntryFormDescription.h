#pragma once

#include "entry/EntryFormDescription.h"
#include "platform/value/Value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform::db {
class Recordset;
}

namespace entry {

class MultiRecordEntryForm;

// The key of one record inside the screen's LEA key: one value per record key
// column, in their order. Empty: no record.
using RecordKey = std::vector<platform::Value>;

// One control of a multi-record screen's record bar.
enum class RecordBarControl {
    Counter, // the record counter Text2
    MoveFirst,
    MovePrevious,
    MoveNext,
    MoveLast,
    AddNew,
    Delete,
    CheckSave, // left out on a screen without Check/Save
    Save,
    Cancel,
    Close,
};
using RecordBarOrder = std::vector<RecordBarControl>;

// The frame's own bar: the counter, the four moves, Add New, Delete,
// Check/Save, Save, Cancel, Close.
inline RecordBarOrder frameRecordBar()
{
    using enum RecordBarControl;
    return {Counter, MoveFirst, MovePrevious, MoveNext, MoveLast, AddNew, Delete, CheckSave, Save, Cancel, Close};
}
// The bar with the counter between "<" and ">": the two first moves, the
// counter, the two last moves, Add New, Delete, Save, Check/Save, Cancel,
// Close.
inline RecordBarOrder counterBetweenMovesRecordBar()
{
    using enum RecordBarControl;
    return {MoveFirst, MovePrevious, Counter, MoveNext, MoveLast, AddNew, Delete, Save, CheckSave, Cancel, Close};
}

// Everything that tells one screen keeping several records per LEA, fiscal
// year and period from another (one record per district of residence,
// school, student, partner or provider).
struct MultiRecordEntryFormDescription {
    // The frame's own items: the form code (the table, the component key, the
    // new-record table and the note key), the form number, the module name
    // of error reports, the window size, the row key written on a new row
    // and used by every query, hooks, and its pages (section caption,
    // instance name and maker): the first shows the record's columns; a
    // further page the frame does not bind (boundToRow false) is enabled,
    // disabled and laid out with the first, and the screen fills and stores
    // it itself (recordShown, newRecordShown and its own save).
    EntryFormDescription form;
    // The columns that identify one record inside the row key, in order. A
    // wide row's slices find their row by the row key and the record key.
    QStringList recordKey;
    // A fixed condition the records are read by besides their key ("TYPE <>
    // 2": rows of another kind in the same table are not records); SQL text
    // of the screen's own, never from data. Empty: none.
    QString readCondition{};
    // The columns and values a new row takes besides its keys, looked up for
    // the chosen record key in the working context (the record's names).
    std::function<std::vector<std::pair<QString, platform::Value>>(
        const core::clsGlobalParam& GParam, const RecordKey& key)>
        recordNames;
    // Shows the new-record dialog for the screen and returns the record key
    // the user chose; nothing when the dialog was left without a choice.
    std::function<std::optional<RecordKey>(MultiRecordEntryForm& screen)> chooseNewRecord;
    // Forgets the dialog's last choice (when the screen closes).
    std::function<void()> forgetChoice{};
    // Runs when a save writes a record that is stored already (no new one
    // pending), before the pages are copied into it: what the screen takes
    // from that record. Empty: nothing.
    std::function<void(const platform::db::Recordset& record)> storedRecordSaving{};
    // Shows a record's key on the page (an empty key: no record).
    std::function<void(FieldGridControl& page, const RecordKey& key)> showRecordKey;
    // Puts the record shown into the working context: its key, and its names
    // from the record when there is one (null while a new record is pending).
    std::function<void(core::clsGlobalParam& GParam, const RecordKey& key, const platform::db::Recordset* record)>
        recordToContext;
    // Puts the grade span that decides the page's open boxes for a record
    // into the working context, before the page's SetLEAType. Empty: the
    // span is left as it is.
    std::function<void(core::clsGlobalParam& GParam, const RecordKey& key)> gradeSpan{};
    // Runs when the frame has shown the current record on the pages it binds,
    // or the empty screen (no record: the pages blanked and closed), when the
    // screen opens, moves, cancels and after a delete; before the counter and
    // the commands are set. Empty: nothing more.
    std::function<void(MultiRecordEntryForm& screen)> recordShown{};
    // Runs when Add New has put the chosen record on the page: blanked, its
    // key shown and in the working context, its grade span applied to the
    // page and the commands of a new record enabled; before the focus goes
    // to the page and the screen counts as changed. Empty: nothing more.
    std::function<void(MultiRecordEntryForm& screen)> newRecordShown{};
    // The district and school ids the reporting LEA has in the main window's
    // LEA list as the screen opens, as the list shows them. The screen's own
    // context takes them (a school id that is no number is 0), so a screen
    // keyed by a school reads that school's rows; the global working context
    // is left as it is. An empty district (or no function) keeps the working
    // context's LEA.
    struct ListedLea {
        QString district;
        QString school;
    };
    std::function<ListedLea()> listedDistrict{};
    // True for records that are one table of a group kept under the calling
    // screen's status row (the allocation rows of a charter screen): every
    // delete, the last record's too, writes the group's certificate number
    // (hook groupCertKey), count and date into that row, which is never
    // reset, and the calling screen's note stays.
    bool multiTableGroup = false;
    // The report key printing uses; empty: the form code.
    QString printKey{};
    // True for a screen whose four move buttons carry the captions "<<", "<",
    // ">" and ">>" instead of arrow pictures.
    bool moveCaptions = false;
    // The record bar's controls from left to right, each once; the Tab key
    // visits its buttons in the same order.
    RecordBarOrder recordBar = frameRecordBar();
    // The bar control the Tab key goes to from the page's last box, for a
    // screen whose page ends in it (a page with boxesOfTheWindow); the bar's
    // buttons follow from there in their order, round to the one before it.
    // Empty: the page's end moves to the next section.
    std::optional<RecordBarControl> tabFromPageTo{};
};

} // namespace entry
