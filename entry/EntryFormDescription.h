#pragma once

#include <QSize>
#include <QString>

#include <QtGlobal>

#include <functional>
#include <vector>

class QWidget;

namespace core {
class clsGlobalParam;
}

namespace platform {
class KeyedCollection;
}

namespace entry {

class EntryForm;
class FieldGridControl;

// One page of an entry screen, in the screen's fixed page order.
struct EntryPageDescription {
    QString caption; // the section caption in the switcher
    QString instanceName; // the page instance's object name ("ctlATT_SD_11")
    // Makes the page (the form owns it through its parent).
    std::function<FieldGridControl*(QWidget* parent)> create;
    // Whether its section is offered in a period (ReportPeriod). A page not
    // offered is neither shown nor laid out, but is still loaded, saved,
    // cleared and refilled with the others.
    std::function<bool(qint32 period)> offeredIn = [](qint32) { return true; };
    // False for a page whose boxes are not columns of the screen's row (the
    // track page of a charter screen): the frame never loads, saves or
    // clears it; the screen's hooks do.
    bool boundToRow = true;
    // False for a page whose end moves nowhere: reaching it (Tab past the
    // last box, or entering a page whose boxes are all closed) leaves the
    // switcher on this page.
    bool endMovesToNextSection = true;
};

// One key column of the screen's row: its value where the row is read and
// selected, and the value a row the screen creates takes.
struct RowKeyColumn {
    QString column;
    // Empty: the rows are read whatever the column holds, and the screen
    // gives a row it creates its value (bSaveRecord).
    std::function<qint32(const core::clsGlobalParam&)> read;
    // Empty: the row is created with the value it is read by.
    std::function<qint32(const core::clsGlobalParam&)> create{};
};

// What a screen adds to the frame at fixed points of its sequences. Every hook
// may be left empty. A hook that throws is reported to the central error
// handler like any other step of the sequence it runs in.
struct EntryFormHooks {
    // Shown at the first activation of the screen while no screen has shown
    // its notice yet (gEntryFormActivated false). The hook decides itself
    // whether there is anything to show.
    std::function<void(EntryForm&)> openingNotice{};
    // Runs before Save and Check/Save save, and inside a close that saves,
    // in the save's transaction: what it writes is committed with the save or
    // rolled back with it. False: the save does not take place.
    std::function<bool(EntryForm&)> checkBeforeSave{};
    // Runs after the pages were copied and the row written, before the
    // calculation, in the transaction of the save.
    std::function<void(EntryForm&)> afterRowWritten{};
    // Runs after the calculation filled the rows, before they are keyed and
    // written again, in the transaction of the save: what it changes in the
    // rows is keyed and stored with the computed values.
    std::function<void(EntryForm&)> afterCalculation{};
    // Runs after a delete wrote the screen's status row (reset it, when no
    // record is left of the screen's own group), in the transaction of the
    // delete.
    std::function<void(EntryForm&)> afterDelete{};
    // Runs at the end of the opening, once the pages are filled and before the
    // screen is marked clean: what it loads counts as no edit.
    std::function<void(EntryForm&)> afterLoad{};
    // Runs after checkBeforeSave for Check/Save only, in the same way.
    std::function<bool(EntryForm&)> checkBeforeEditCheck{};
    // Runs for Check/Save only, once its save is committed and before the
    // edit check, with the screen enabled; the hook tells the user why it
    // refuses. False: no edit check, so the rows stay saved and the status
    // row records the save without an edit-check date. A hook that throws
    // refuses as well.
    std::function<bool(EntryForm&)> checkAfterSave{};
    // The screen's group certificate number over its written rows; it also
    // sets GParam.NumRecord. Empty: the number of the screen's own rows.
    std::function<qint32(EntryForm&)> groupCertKey{};
    // Print: asks which report of the screen to print, once the screen is
    // known clean, and tests that it has rows (telling the user itself when
    // it has none). The report key, or empty to print nothing. Empty hook:
    // the screen's one report.
    std::function<QString(EntryForm&)> choosePrint{};
    // Check/Save: fills the parameters the edit check is given (such as
    // "DistrictType", "LogonDistrictID", "SingleTrack"). Empty: none.
    std::function<void(EntryForm&, platform::KeyedCollection& parameters)> editCheckParameters{};
    // Help (F1). Empty: the agency's funding web page.
    std::function<void(EntryForm&)> help{};
};

// Everything that tells one entry screen from another.
struct EntryFormDescription {
    QString formCode; // the form code, which is also its table and its report key
    qint32 formNumber = 0; // FORM_NO of the forms catalogue
    QString moduleName; // the module name in error reports ("frmATT_SD")
    QSize windowSize; // the window's size in display pixels
    std::vector<EntryPageDescription> pages;
    std::vector<RowKeyColumn> rowKey;
    // The row is written column slice by column slice (SplitAndUpdateTable).
    bool wideRow = false;
    // Whether Save and Check/Save put the screen back to its last loaded or
    // saved values when the screen's own check refuses (else the edits stay
    // and the screen stays dirty).
    bool revertWhenCheckRefused = true;
    // Whether a close whose save the screen's own check refuses puts the
    // screen back to its stored values and closes without saving (else the
    // screen stays open with the user's edits).
    bool closingDiscardsWhenCheckRefused = false;
    // False for a screen whose saves run no calculation: a save stamps the
    // rows' certificate keys, writes and numbers them without creating the
    // calculation component.
    bool runsCalculation = true;
    // False for a screen without an edit check: Check/Save, its menu item
    // and its shortcut stay disabled, and every save (a closing one too)
    // records the rows as checked: edit-check date the save's date, no
    // errors, no warnings; so the rows can be exported.
    bool hasEditCheck = true;
    // False for a screen with neither Check/Save nor the File and Note menus
    // (so no print either): those buttons, menus and shortcuts are hidden.
    // Its saves write the status row they are given as a plain save.
    bool hasCommands = true;
    // The window title of a screen that keeps a fixed one; empty: the title
    // built from the working context (windowTitleOf).
    QString fixedTitle{};
    // False for a working context whose status row belongs to another screen
    // under the same form number: saves and deletes then compute the group
    // certificate number and count but write no status row, and a pending
    // correction records nothing. Empty: the screen owns its status row.
    std::function<bool(const core::clsGlobalParam& GParam)> ownsStatusRow{};
    // False for a screen opened from another one whose status row it writes:
    // its saves in a correction mode are recorded by that screen when it
    // closes, so the user gives the reason once. Closing this screen records
    // nothing and leaves the correction flag set for the calling screen.
    bool recordsOwnCorrection = true;
    // False for a screen opened from another one: closing it leaves
    // gEntryFormActivated as it is, so that the calling screen, active
    // again, does not show its opening notice a second time in one opening.
    bool closingClearsActivation = true;
    // False for a screen whose pages keep the enabled state they are built
    // with: the frame never applies their enabling rule (SetLEAType).
    bool runsSetLEAType = true;
    // The question Delete asks ("Delete?", Yes and No); empty: "Do you
    // really want to delete?".
    QString deleteQuestion{};
    EntryFormHooks hooks{};
};

// The key of a single-record screen of one LEA, fiscal year and period, in
// the order the slice writer names the key columns (FISCAL_YEAR, PERIOD_ID,
// COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID), each from the working context.
std::vector<RowKeyColumn> leaPeriodRowKey();

// An entry screen's window title: form, fiscal year, period, county and
// district of the context, and its school when it names one, joined by " \ ".
QString windowTitleOf(const core::clsGlobalParam& GParam);

} // namespace entry
