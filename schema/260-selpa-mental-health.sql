-- The SELPA mental health screen's table: one row per student placed for
-- residential mental health services, for a SELPA, fiscal year and period.
-- After the key come the county of the SELPA (from the main window's LEA
-- list when the row is added), the provider, the student's dates as typed
-- ("MM/DD/YYYY"), the student's id, the three costs and their total (computed
-- when the screen is saved), then the record certificate key. Certificate keys
-- are built over the columns in this order.
CREATE TABLE SelpaMentalHealth (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL DEFAULT 0,
    SelpaLocation                   INTEGER,
    ProviderName                    TEXT(55) COLLATE NOCASE,
    ProviderAddress                 TEXT(55) COLLATE NOCASE,
    ProviderCity                    TEXT(55) COLLATE NOCASE,
    ProviderState                   TEXT(2) COLLATE NOCASE,
    ProviderZip                     TEXT(10) COLLATE NOCASE,
    StudentBirthDate                TEXT(10) COLLATE NOCASE,
    StudentPlacementDate            TEXT(10) COLLATE NOCASE,
    PELDRINStudentID                TEXT(12) NOT NULL COLLATE NOCASE,
    CostOfMHRoomBoard               DOUBLE,
    CostOfResMHServices             DOUBLE,
    CostOfOtherMHServices           DOUBLE,
    TotalCostOfMHServices           DOUBLE,
    CERT_KEY                        INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PELDRINStudentID)
);
