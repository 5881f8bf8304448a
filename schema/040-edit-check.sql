-- The two run-time components and the failures of the last edit check.

-- Kinds of component: 'Validate' and 'Calculate'.
CREATE TABLE ComponentType (
    ComponentTypeID             INTEGER NOT NULL PRIMARY KEY,
    ComponentTypeName           TEXT(20) COLLATE NOCASE NOT NULL
);

-- The component (first part of its class name) that serves one kind for one
-- fiscal year and period.
CREATE TABLE ComponentConfiguration (
    ComponentTypeID             INTEGER NOT NULL,
    ComponentName               TEXT(50) COLLATE NOCASE NOT NULL,
    Fiscal_Year                 INTEGER NOT NULL,
    Period_ID                   INTEGER NOT NULL,
    PRIMARY KEY (ComponentTypeID, Fiscal_Year, Period_ID)
);

-- The failures of the last edit check run anywhere in the program. Rows are
-- inserted by position, so these 18 columns stand in exactly this order. The
-- table has no key: it is emptied before every check and never read back.
-- Each text column is at least as wide as the failure field it receives
-- (FieldName 255, LineName 50), so no failure is refused for its length.
CREATE TABLE Error_Log (
    FiscalYear                  INTEGER,
    PeriodID                    INTEGER,
    CountyID                    INTEGER,
    SchoolDistrictID            INTEGER,
    SchoolID                    INTEGER,
    TableName                   TEXT(30) COLLATE NOCASE,
    FieldName                   TEXT(255) COLLATE NOCASE,
    WhereClause                 TEXT(255) COLLATE NOCASE,
    ErrorCheck                  TEXT(70) COLLATE NOCASE,
    FormNum                     INTEGER,
    Type                        INTEGER,
    EntityID                    INTEGER,
    LineName                    TEXT(50) COLLATE NOCASE,
    ErrorMsg                    TEXT(1500) COLLATE NOCASE,
    ErrorType                   TEXT(20) COLLATE NOCASE,
    WhereClauseDescription      TEXT(255) COLLATE NOCASE,
    ResCountyID                 INTEGER,
    ResSchoolID                 INTEGER
);
