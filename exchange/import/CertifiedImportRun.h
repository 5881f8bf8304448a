#pragma once

#include "exchange/import/CertifiedImport.h"

#include <QString>
#include <QStringList>

namespace exchange {

// What the merge of a certified import keeps of each group of the file and
// of the program it is writing, shared by the files of the merge.
struct CertifiedImport::Group {
    QString form; // FORM_GROUP_NAME as stored
    qint32 county = 0;
    qint32 district = 0;
    qint32 school = 0;
    qint32 year = 0;
    qint32 period = 0;
    bool imported = false;
};

struct CertifiedImport::ProgramRun {
    QString program;
    QString displayName;
    qint16 answer = 6;
    bool firstRow = true;
    bool triedAsSet = false; // its groups after the first were offered to importProgramAsSet
    qint32 copied = 0;
    qint32 overwritten = 0;
    QStringList notes; // lines of the program's log block about refused groups and rows
};

} // namespace exchange
