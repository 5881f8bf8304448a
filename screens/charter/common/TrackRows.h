#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

namespace core {
class clsGlobalParam;
}

namespace platform::db {
class Recordset;
}

namespace screens::charter {

class TrackEntryPage;

// A charter screen's track rows (one per track A to E, TrackNumber 1 to 5,
// in a table of its own) and the track its multi-track page shows. The
// rows are those of the screen's LEA, fiscal year and period, read in
// TrackNumber order on the shared connection; the page shows the values of
// one row at a time, each box from the column of its name.
//
// A switch of track is the user's choice on the page: refused while the
// screen holds edits (gTrackChangeRefused set, the list put back), else the
// chosen row is shown, or zeros while the track has none. The screen's own
// loads (opening, after a save, Cancel, Delete) are no switches: they run
// while the frame shows stored values and are never refused.
class TrackRows {
public:
    // numberNames: the page's numeric track values (NumberOfSchDayMT among
    // them); textNames: its text values ("0" when zeroed). The working
    // context is the screen's own and must outlive this object.
    TrackRows(const core::clsGlobalParam& GParam, QString table, const QStringList& numberNames,
        const QStringList& textNames = {});
    ~TrackRows();

    // Reads the rows afresh (no filter).
    void reread();
    platform::db::Recordset& rows() const { return *m_rows; }
    // The rows were read (the screen's opening got that far).
    bool isRead() const { return m_rows != nullptr; }
    // No row in the present view.
    bool empty() const;

    // The track the page shows ("Track A" .. "Track E", or "" for none).
    const QString& current() const { return m_current; }
    void setCurrent(const QString& track) { m_current = track; }

    // The user chose a track on the page: refused (dirty) or shown.
    void switchTo(TrackEntryPage& page, bool dirty);
    // Shows the first row (the lowest track), or zeros and no track chosen
    // when there is none.
    void showFirst(TrackEntryPage& page);
    // Shows the current row of rows(): a row of track 0 as zeros, of tracks
    // 1 to 5 with its track chosen in the list.
    void showRow(TrackEntryPage& page);
    // Puts the page back to the stored row of the current track (zeros
    // while it has none).
    void showStored(TrackEntryPage& page);
    // Every track value of the page 0 ("0" for the texts).
    void zero(TrackEntryPage& page) const;
    // The track values of the current row into the page (Null as 0).
    void copyRow(TrackEntryPage& page) const;

    static QString trackName(qint32 number);
    // The number of a track text (exact), 0 for none.
    static qint32 trackNumber(const QString& name);
    static QString trackFilter(qint32 number);

private:
    const core::clsGlobalParam& m_param;
    QString m_table;
    QStringList m_numberNames;
    QStringList m_textNames;
    std::unique_ptr<platform::db::Recordset> m_rows;
    QString m_current;
};

} // namespace screens::charter
