#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/SortOrder.h"
#include "platform/value/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform::db {
class Connection;
class Statement;
} // namespace platform::db

namespace exchange {

// The group certificate number of a program kept in one table, as
// entry::modCOE::GetGroupCertKey gives it for the group's rows, read from the
// rows' key and CERT_KEY columns alone instead of whole rows. That needs the
// program's sort order to be the table's key: no two rows then sort alike,
// so the order the rows are read in does not matter. Where it is not, or two
// rows sort alike after all (texts differing in letter case), the caller
// reads the rows whole.
class SingleTableGroupKey {
public:
    explicit SingleTableGroupKey(platform::db::Connection& local);
    ~SingleTableGroupKey();
    SingleTableGroupKey(const SingleTableGroupKey&) = delete;
    SingleTableGroupKey& operator=(const SingleTableGroupKey&) = delete;

    struct Result {
        qint32 certificate = 0;
        qint32 records = 0;
    };
    // The group's rows of `table` (with its key `key` and a CERT_KEY column)
    // selected by `where` and `params`, in `sortClause` (GetSortOrder's " Order by ...").
    std::optional<Result> compute(const QString& table, const QStringList& key, const QString& sortClause,
                                  const QString& where, const std::vector<platform::Value>& params);

    // The same for every group of a program held in ProgramGroups, its rows
    // selected by the columns `selectionColumns`: each group's position and
    // number, in the groups' order (a group without rows is left out).
    std::vector<std::pair<int, std::optional<Result>>> computeProgram(const QString& table, const QStringList& key,
                                                                      const QString& sortClause,
                                                                      const QStringList& selectionColumns);

private:
    struct Plan {
        bool usable = false;
        std::size_t width = 0; // the key's columns and CERT_KEY
        std::shared_ptr<platform::db::Statement> rows; // prepared once per run
        std::vector<platform::db::FieldType> types;    // of its columns, read at its first row
        platform::db::SortOrder order;
    };
    Plan& planOf(const QString& table, const QStringList& key, const QString& sortClause, const QString& where);
    // The plan reading `source` (a FROM clause), the columns after `leading` ones.
    Plan& planOf(const QString& table, const QStringList& key, const QString& sortClause, const QString& source,
                 const QString& leading);
    // Holds the current row's key and CERT_KEY (from column `first` on) as row `index` of the group.
    void hold(Plan& plan, const platform::db::Statement& rows, int first, std::size_t index);
    // The number of the group's `count` rows held, or none when two sort alike.
    std::optional<Result> resultOf(const Plan& plan, std::size_t count);

    platform::db::Connection& m_local;
    QHash<QString, Plan> m_plans; // by table, sort order and selection
    std::vector<std::vector<platform::Value>> m_rows; // reused per group
    std::vector<int> m_order;
};

} // namespace exchange
