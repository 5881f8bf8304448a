-- The extraordinary cost pool screen's table: one row per student placed in a
-- nonpublic school, for a SELPA, fiscal year and period. After the key come
-- the county of the SELPA (from the main window's LEA list when the row is
-- added), the nonpublic school chosen in the school dialog and whether the
-- user typed it in (-1) or took it from the list (0), the student's dates as
-- typed ("MM/DD/YYYY"), the student's id and the total nonpublic school costs,
-- then the record certificate key. Certificate keys are built over the
-- columns in this order, each value trimmed.
CREATE TABLE SeCostPool (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL DEFAULT 0,
    SelpaLocation                   INTEGER,
    Name                            TEXT(85) COLLATE NOCASE,
    Address                         TEXT(30) COLLATE NOCASE,
    City                            TEXT(20) COLLATE NOCASE,
    State                           TEXT(2) COLLATE NOCASE,
    Zip                             TEXT(10) COLLATE NOCASE,
    LicenseNumber                   TEXT(20) COLLATE NOCASE,
    UserAdded                       BOOLEAN DEFAULT 0,
    StudentBirthDate                TEXT(10) COLLATE NOCASE,
    StudentPlacementDate            TEXT(10) COLLATE NOCASE,
    PELDRINStudentID                TEXT(12) NOT NULL COLLATE NOCASE,
    TotalNonPubSinglePlace          DOUBLE,
    CERT_KEY                        INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PELDRINStudentID)
);
