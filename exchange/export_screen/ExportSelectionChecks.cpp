// The checks and collectors the export screen's start and the export run use.

#include "core/Globals.h"
#include "exchange/ExportPrograms.h"
#include "exchange/export_screen/TickTree.h"
#include "exchange/export_screen/frmExport.h"

namespace exchange {

namespace {

// Every image other than "None" counts as ticked, whatever it shows.
bool ticked(const QTreeWidgetItem* item)
{
    return TickTree::image(item) != QLatin1String("None");
}

struct GroupPair {
    const char* lea;
    const char* program;
};
// The two trees name the same group differently, so each pair holds the LEA tree's key and the
// program tree's key. They must match the keys that PopulateLEAs and PopulatePrograms give their
// group nodes.
constexpr GroupPair GroupPairs[] = {
    {"County Offices of Zerirovad", "County Offices of Zerirovad"},
    {"District(s)", "District"},
    {"Charter School(s)", "Charter"},
    {"SELPA(s)", "SELPA"},
};

} // namespace

// Compares group nodes only, by exact key. "District(s)" ticked and "District" unticked gives
// false; a group that only one tree holds is not compared and does not upset the balance.
bool frmExport::TreesAreBalanced(TickTree* nodeLEA, TickTree* nodeProgram) const
{
    for (QTreeWidgetItem* leaNode : nodeLEA->nodes()) {
        for (const GroupPair& pair : GroupPairs) {
            if (TickTree::key(leaNode) != QLatin1String(pair.lea))
                continue;
            for (QTreeWidgetItem* programNode : nodeProgram->nodes()) {
                if (TickTree::key(programNode) == QLatin1String(pair.program) && ticked(programNode) != ticked(leaNode))
                    return false;
            }
        }
    }
    return true;
}

qint16 frmExport::GetExportType(TickTree* nodeLEA) const
{
    bool others = false;
    bool selpa = false;
    for (QTreeWidgetItem* node : nodeLEA->nodes()) {
        if (!ticked(node))
            continue;
        const QString key = TickTree::key(node);
        if (key == QLatin1String("County Offices of Zerirovad") || key == QLatin1String("District(s)")
            || key == QLatin1String("Charter School(s)"))
            others = true;
        if (key == QLatin1String("SELPA(s)"))
            selpa = true;
    }
    // The LEA kinds form the code: 3 for SELPAs with any other kind, 1 for other kinds alone, 2
    // for SELPAs alone, 0 for nothing ticked.
    return others && selpa ? 3 : others ? 1 : selpa ? 2 : 0;
}

qint16 frmExport::GetProgramExportType(TickTree* nodePgm) const
{
    bool tax = false;
    bool attendance = false;
    bool revenue = false;
    for (QTreeWidgetItem* node : nodePgm->nodes()) {
        if (!ticked(node))
            continue;
        const QString key = TickTree::key(node);
        if (key == QLatin1String("County Offices of Zerirovad-Tax"))
            tax = true;
        if (key == QLatin1String("SELPA") || key == QLatin1String("Charter")
            || key == QLatin1String("County Offices of Zerirovad-Attendance") || key == QLatin1String("District-Attendance"))
            attendance = true;
        if (key == QLatin1String("County Offices of Zerirovad-Revenue Limits") || key == QLatin1String("District-Revenue Limits"))
            revenue = true;
    }
    // Attendance outweighs revenue limits, so both ticked give 3, as attendance alone does. Tax
    // alone gives 2 and tax with revenue limits 4, but tax with attendance gives 0, the same
    // result as nothing ticked.
    if (attendance)
        revenue = false;
    if (tax)
        return attendance ? 0 : revenue ? 4 : 2;
    return attendance ? 3 : revenue ? 4 : 0;
}

// Counts afresh on each call, so mintLEACount always equals the number of rows returned.
TextRows frmExport::GetSelectedALL()
{
    TextRows selected;
    mintLEACount = 0;
    for (const QStringList& row : std::as_const(mstrLEATable)) {
        if (row.value(LeaMark).toInt() == 1) {
            selected << row;
            ++mintLEACount;
        }
    }
    return selected;
}

TextRows frmExport::GetSelectedProgramALL(const QString& strFormNumbers)
{
    mintProgramCount = 0;
    // The exchange:: prefix is needed: inside the class the bare name would find this method and
    // not the free function.
    return exchange::GetSelectedProgramALL(core::gAdoUtils->Conn(), strFormNumbers, mintProgramCount);
}

// Compares whole elements without regard to case: "ab" is found in a list with "AB", but not in
// one with "ABC".
bool frmExport::bInArray(const QStringList& strArray, const QString& strSearchElement)
{
    for (const QString& element : strArray) {
        if (element.toUpper() == strSearchElement.toUpper())
            return true;
    }
    return false;
}

} // namespace exchange
