-- The charter school tables of the physical location and the TOLVERN
-- adjustment screens. Each row starts with its charter school's key (the
-- school's county, district and SCHOOL_ID), then the screen's own columns in
-- page order, then the record certificate key. Certificate keys are built
-- over the columns in this order.

-- Where a charter school is physically located: one row per county and school
-- district of location, with their names copied from the LEA directory when
-- the row is created.
CREATE TABLE CharterPhysicalLocation (
    FISCAL_YEAR              INTEGER NOT NULL,
    PERIOD_ID                INTEGER NOT NULL,
    COUNTY_ID                INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID       INTEGER NOT NULL,
    SCHOOL_ID                INTEGER NOT NULL,
    RES_COUNTY_ID            INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID   INTEGER NOT NULL,
    RES_COUNTY_NAME          TEXT(100) COLLATE NOCASE,
    RES_SCHOOL_DISTRICT_NAME TEXT(100) COLLATE NOCASE,
    CERT_KEY                 INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,
                 RES_SCHOOL_DISTRICT_ID)
);

-- The charter school's TOLVERN enrollment adjustments: one row per school.
CREATE TABLE CharterTOLVERNDataAdj (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    InformationDayEnrollment    DOUBLE,
    UnduplicatedPupilEnrollment DOUBLE,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- The charter school's audit adjustments to its TOLVERN data: one row per
-- school with the net changes of its charter funded, juvenile court and
-- county funded non-juvenile court counts.
CREATE TABLE CharterTOLVERNDataAuditAdj (
    FISCAL_YEAR                                  INTEGER NOT NULL,
    PERIOD_ID                                    INTEGER NOT NULL,
    COUNTY_ID                                    INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                           INTEGER NOT NULL,
    SCHOOL_ID                                    INTEGER NOT NULL,
    CharterFundedStudentsEnrollCount             DOUBLE,
    CharterFundedStudentsUnduplicatedCount       DOUBLE,
    CountforJuvCourtStudentsEnrollCount          DOUBLE,
    CountforJuvCourtStudentsUnduplicatedCount    DOUBLE,
    CountforNonJuvCourtStudentsEnrollCount       DOUBLE,
    CountforNonJuvCourtStudentsUnduplicatedCount DOUBLE,
    CERT_KEY                                     INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);
