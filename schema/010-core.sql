-- LEA directory, reporting period and contacts: the tables the program reads
-- from start-up on.
--
-- Types are declared so that the data layer can read them back: INTEGER ids
-- and codes, DOUBLE figures, TEXT(n) texts (always COLLATE NOCASE: the program
-- compares text without case everywhere), BOOLEAN Yes/No columns holding -1/0,
-- DATETIME dates recorded by the program (ISO-8601 text).

-- The reference tables: the tables that come with an installation and that
-- the reference-table refresh (Get Latest) may bring up to date. The schema
-- file that creates a reference table adds its row here; no other table (the
-- contacts, the component configuration, the reporting period, status and
-- entry-screen tables, this list itself) is ever written by the refresh.
CREATE TABLE REFERENCE_TABLES (
    TABLE_NAME                  TEXT(64) COLLATE NOCASE NOT NULL PRIMARY KEY
);

-- One row per LEA and fiscal year. Rows come with the installation and from
-- the reference-table refresh; the program itself writes only SELECTED,
-- PY_LEA_CORRECTED and MigrantPopulation.
-- Columns that are only read and shown were given these types:
-- charter_no and CharterFundingType are texts (charter numbers keep their
-- leading zeros), SELPA_DISTRICTREGION is a text like SELPA_AU_REGION (the two
-- are compared), DeniedLEA holds a district id, ExceptionAttCoe is a flag.
CREATE TABLE KIV_LEAS (
    FISCAL_YEAR                 INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL DEFAULT 0,
    COUNTY_NAME                 TEXT(50) COLLATE NOCASE,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    SCHOOL_NAME                 TEXT(100) COLLATE NOCASE,
    LEA_TYPE                    INTEGER,
    STAT_TYPE                   TEXT(10) COLLATE NOCASE,
    DISTRICT_TYPE               TEXT(20) COLLATE NOCASE,
    SCHL_TYPE                   TEXT(20) COLLATE NOCASE,
    LOWEST_GRADE                INTEGER,
    HIGHEST_GRADE               INTEGER,
    SMALL_DISTRICT              BOOLEAN DEFAULT 0,
    CHARTER_ID                  TEXT(1) COLLATE NOCASE,
    CHARTER_TYPE                INTEGER,
    charter_no                  TEXT(10) COLLATE NOCASE,
    CharterFundingType          TEXT(30) COLLATE NOCASE,
    CS_BA_CHARTER_FILL_BY_DIST  BOOLEAN DEFAULT 0,
    AllCharterDistrict          BOOLEAN DEFAULT 0,
    SELPA_NAME                  TEXT(100) COLLATE NOCASE,
    SELPA_AU_NAME               TEXT(100) COLLATE NOCASE,
    SELPA_AU_REGION             TEXT(10) COLLATE NOCASE,
    SELPA_DISTRICTREGION        TEXT(10) COLLATE NOCASE,
    AU_COUNTY                   INTEGER,
    SELECTED                    TEXT(3) COLLATE NOCASE DEFAULT 'No',
    PY_LEA_CORRECTED            TEXT(3) COLLATE NOCASE DEFAULT 'No',
    IS_BASIC_AID                BOOLEAN DEFAULT 0,
    -- Numbers, not flags: the choice lists test IS_BASIC_AID_CHOICE for 2.
    is_basic_aid_CHOICE         INTEGER DEFAULT 0,
    is_basic_aid_OE             INTEGER DEFAULT 0,
    EXCEPTION_ATT_SUPP          BOOLEAN DEFAULT 0,
    EXCEPTION_ATT_SUPP_LIST     BOOLEAN DEFAULT 0,
    EXCEPTION_COURTORDER        BOOLEAN DEFAULT 0,
    EXCEPTION_SD_2501           BOOLEAN DEFAULT 0,
    ExceptionAttCoe             BOOLEAN DEFAULT 0,
    AICFParticipant             BOOLEAN DEFAULT 0,
    FosterYouthParticipant      BOOLEAN DEFAULT 0,
    IsFosterYouthSchool         BOOLEAN DEFAULT 0,
    selpaTax                    BOOLEAN DEFAULT 0,
    selpaada                    BOOLEAN DEFAULT 0,
    NSSelpa                     BOOLEAN DEFAULT 0,
    InfantProgram               BOOLEAN DEFAULT 0,
    MigrantPopulation           BOOLEAN DEFAULT 0,
    IsNSS                       BOOLEAN DEFAULT 0,
    ROCPParticipation           BOOLEAN DEFAULT 0,
    AdultEdParticipation        BOOLEAN DEFAULT 0,
    AdultEdCOEParticipation     BOOLEAN DEFAULT 0,
    TaxDistrictSupplement       BOOLEAN DEFAULT 0,
    ApprenticeProgram           BOOLEAN DEFAULT 0,
    DeniedLEA                   INTEGER,
    Rocp                        INTEGER,
    Rocp_Type                   INTEGER,
    Rocp_Small                  INTEGER,
    -- Read by the SELPA district lists and the necessary small school lookups.
    AllocationProgram           BOOLEAN DEFAULT 0,
    NssSchoolType               TEXT(20) COLLATE NOCASE,
    -- Set (non-zero) for a small school whose prior-year lines stay closed
    -- outside Annual.
    IsNSSPYFieldsOpen           BOOLEAN DEFAULT 0,
    PRIMARY KEY (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);
-- The opening of a screen and the text import look a district up by its id alone.
CREATE INDEX KIV_LEAS_DISTRICT ON KIV_LEAS (FISCAL_YEAR, SCHOOL_DISTRICT_ID);
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('KIV_LEAS');

-- The migrant certification screen stores its check box value (1) into this
-- Yes/No column, while the screen tests look for -1. Any non-zero value is
-- therefore stored as -1, Yes.
CREATE TRIGGER KIV_LEAS_MigrantPopulation_Insert
AFTER INSERT ON KIV_LEAS
WHEN NEW.MigrantPopulation IS NOT NULL AND NEW.MigrantPopulation NOT IN (0, -1)
BEGIN
    UPDATE KIV_LEAS SET MigrantPopulation = -1 WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER KIV_LEAS_MigrantPopulation_Update
AFTER UPDATE OF MigrantPopulation ON KIV_LEAS
WHEN NEW.MigrantPopulation IS NOT NULL AND NEW.MigrantPopulation NOT IN (0, -1)
BEGIN
    UPDATE KIV_LEAS SET MigrantPopulation = -1 WHERE rowid = NEW.rowid;
END;

-- The one row of the period chosen last: "1", "2", "3", "PY_P2" or "PY_ANNUAL".
CREATE TABLE ReportPeriod (
    PeriodID                    TEXT(10) COLLATE NOCASE NOT NULL PRIMARY KEY
);

-- The users. id is assigned by the database when a contact is added; names are
-- unique without regard to case.
CREATE TABLE CONTACTS (
    id                          INTEGER PRIMARY KEY,
    CONTACT                     TEXT(50) COLLATE NOCASE NOT NULL UNIQUE,
    USER_GROUP                  INTEGER,
    COUNTY_ID                   INTEGER,
    SCHOOL_DISTRICT_ID          INTEGER,
    SCHOOL_ID                   INTEGER,
    PHONE                       TEXT(30) COLLATE NOCASE,
    FAX                         TEXT(30) COLLATE NOCASE,
    EMAIL                       TEXT(100) COLLATE NOCASE,
    FISCAL_YEAR                 INTEGER
);
