-- The tables of the TOLVERN adjustment screens. Each row starts with its LEA
-- key (SCHOOL_ID 0); the county tables then hold one row per district of
-- residence, with the residence names copied from the LEA directory when the
-- row is created; after them come the counts of the screen's page in page
-- order, then the record certificate key. Certificate keys are built over the
-- columns in this order.

-- The county office's enrollment adjustments, one row per district of residence.
CREATE TABLE CountyTOLVERNDataAdj (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL DEFAULT 0,
    RES_COUNTY_ID               INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID      INTEGER NOT NULL,
    ResCountyName               TEXT(100) COLLATE NOCASE,
    ResSchoolDistName           TEXT(100) COLLATE NOCASE,
    InformationDayEnrollment    DOUBLE,
    UnduplicatedPupilEnrollment DOUBLE,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,
                 RES_SCHOOL_DISTRICT_ID)
);

-- The school district's audit adjustments: one row per district.
CREATE TABLE SDTOLVERNDataAuditAdj (
    FISCAL_YEAR              INTEGER NOT NULL,
    PERIOD_ID                INTEGER NOT NULL,
    COUNTY_ID                INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID       INTEGER NOT NULL,
    SCHOOL_ID                INTEGER NOT NULL DEFAULT 0,
    NetChangeEnrollCount     DOUBLE,
    NetChangeUndupPupilCount DOUBLE,
    CERT_KEY                 INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- The county office's audit adjustments: its own row (the county-funded
-- lines) and one row per other district of residence (the district-funded line).
CREATE TABLE CountyTOLVERNDataAuditAdj (
    FISCAL_YEAR                        INTEGER NOT NULL,
    PERIOD_ID                          INTEGER NOT NULL,
    COUNTY_ID                          INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                 INTEGER NOT NULL,
    SCHOOL_ID                          INTEGER NOT NULL DEFAULT 0,
    RES_COUNTY_ID                      INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID             INTEGER NOT NULL,
    RES_COUNTY_NAME                    TEXT(100) COLLATE NOCASE,
    RES_SCHOOL_DISTRICT_NAME           TEXT(100) COLLATE NOCASE,
    CountforJuvCourtStEC               DOUBLE,
    CountforJuvCourtStUPC              DOUBLE,
    CountforCountyFundedNJuvCourtStEC  DOUBLE,
    CountforCountyFundedNJuvCourtStUPC DOUBLE,
    CountforDistFundCtyServeStudentEC  DOUBLE,
    CountforDistFundCtyServeStudentUPC DOUBLE,
    CERT_KEY                           INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,
                 RES_SCHOOL_DISTRICT_ID)
);
