-- The database of an installation made at commit 9fa728e, before databases
-- kept a schema version: that commit's schema/ and demo/ files, in order.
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

-- The forms catalogue: one row per entry screen. Reference data of the
-- installation; the program writes only SELECTED.
--
-- REPORTING_PERIOD holds the period texts ("P-1", "P-2", "Annual") in which
-- the screen applies, separated by ", "; a period matches when its text occurs
-- anywhere in it. program_type is the LEA type ("2" county office, "3" school
-- district, "4" charter school, "5" SELPA) whose programs the screen belongs
-- to. There is one "FY_" column per fiscal year in use.
CREATE TABLE OZR_MULV_FORMS (
    FORM_NO                     INTEGER NOT NULL PRIMARY KEY,
    FORM_NAME                   TEXT(50) COLLATE NOCASE NOT NULL,
    FORM_DISPLAY_NAME           TEXT(100) COLLATE NOCASE,
    FORM_TITLE1                 TEXT(150) COLLATE NOCASE,
    CATEGORY                    TEXT(2) COLLATE NOCASE,
    REPORTING_PERIOD            TEXT(30) COLLATE NOCASE,
    OrderNo                     INTEGER,
    program_type                TEXT(2) COLLATE NOCASE,
    COE                         TEXT(1) COLLATE NOCASE DEFAULT 'N',
    SCHD                        TEXT(1) COLLATE NOCASE DEFAULT 'N',
    CHARTER                     TEXT(1) COLLATE NOCASE DEFAULT 'N',
    SELPA                       TEXT(1) COLLATE NOCASE DEFAULT 'N',
    FY_2017                     TEXT(1) COLLATE NOCASE DEFAULT 'N',
    SELECTED                    TEXT(3) COLLATE NOCASE DEFAULT 'No'
);
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('OZR_MULV_FORMS');

-- Screens are looked up by their form code, compared without case.
CREATE UNIQUE INDEX OZR_MULV_FORMS_FORM_NAME ON OZR_MULV_FORMS (FORM_NAME);

-- Status rows of the entry screens and the prior-year correction reasons.

-- One row per entry screen, LEA, fiscal year and period. A row without a
-- certificate number is a placeholder (or a reset row) and is removed at the
-- next save of any screen.
CREATE TABLE LEA_FORMS_STATUS (
    FORM_NO                     INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    FISCAL_YEAR                 INTEGER NOT NULL,
    NUM_RECORD                  INTEGER,
    NUM_ERROR                   INTEGER,
    NUM_WARNING                 INTEGER,
    CERTIFICATE_NUMBER          INTEGER,
    LAST_MODIFIED_DATE          DATETIME,
    LAST_EDIT_CHECK_DATE        DATETIME,
    LAST_EXPORT_DATE            DATETIME,
    LAST_IMPORT_DATE            DATETIME,
    PY_FORMS_CORRECTED          TEXT(3) COLLATE NOCASE DEFAULT 'No',
    PY_REASON_CODE              INTEGER DEFAULT 0,
    PY_CORRECTION_NOTE          TEXT(1000) COLLATE NOCASE,
    IMPORTED                    TEXT(1) COLLATE NOCASE,
    PRIMARY KEY (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR)
);

-- Reasons for prior-year corrections. Code 0 ("no reason") is in every
-- installation: the screen list joins each status row to its reason, and new
-- status rows carry 0. The other codes run 1, 2, 3 ... without gaps.
CREATE TABLE PY_CORRECTION_REASON (
    PY_REASON_CODE              INTEGER NOT NULL PRIMARY KEY,
    PY_REASON_DESC              TEXT(100) COLLATE NOCASE
);
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('PY_CORRECTION_REASON');

-- The row sources of the LEA and SELPA status reports. `kiv` is the LEA
-- directory, one row per LEA and fiscal year (the reports keep the working
-- year's rows); `Status` holds the record count of every entry screen per
-- LEA, fiscal year and period.
CREATE VIEW kiv AS
SELECT FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME, SCHOOL_ID, SCHOOL_NAME, STAT_TYPE,
       CS_BA_CHARTER_FILL_BY_DIST, AU_COUNTY, SELPA_NAME, SELPA_DISTRICTREGION
FROM KIV_LEAS;

CREATE VIEW Status AS
SELECT FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, NUM_RECORD
FROM LEA_FORMS_STATUS;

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

-- Screen notes and certification answers.

-- One free-text note per entry screen, LEA, fiscal year and period.
-- form_name is the form code as the forms catalogue spells it.
CREATE TABLE MULV_FORM_NOTES (
    county_id                   INTEGER NOT NULL,
    school_district_id          INTEGER NOT NULL,
    school_id                   INTEGER NOT NULL,
    fiscal_year                 INTEGER NOT NULL,
    period_id                   INTEGER NOT NULL,
    form_name                   TEXT(50) COLLATE NOCASE NOT NULL,
    form_note                   TEXT(65535) COLLATE NOCASE,
    PRIMARY KEY (county_id, school_district_id, school_id, fiscal_year, period_id, form_name)
);

-- Certification answers, one row per LEA, fiscal year, period and note type
-- ('COUNTY', 'DISTRICT', 'CHARTER', 'SELPA', 'TAX'). An answer is 1 for Yes,
-- 0 for No, empty where the note type has no such question.
CREATE TABLE MulvLeaNotes (
    County_id                   INTEGER NOT NULL,
    School_District_id          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    Fiscal_Year                 INTEGER NOT NULL,
    period_id                   INTEGER NOT NULL,
    TYPE                        TEXT(8) COLLATE NOCASE NOT NULL,
    Qn1                         INTEGER,
    Qn2                         INTEGER,
    Qn3                         INTEGER,
    Qn4                         INTEGER,
    Qn1Comments                 TEXT(65535) COLLATE NOCASE,
    Qn2Comments                 TEXT(65535) COLLATE NOCASE,
    Qn3Comments                 TEXT(65535) COLLATE NOCASE,
    Qn4Comments                 TEXT(65535) COLLATE NOCASE,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    SCHOOL_NAME                 TEXT(100) COLLATE NOCASE,
    PRIMARY KEY (County_id, School_District_id, SCHOOL_ID, Fiscal_Year, period_id, TYPE)
);

-- What certified data files carry about themselves: the exported form groups
-- and the contact of each certified LEA.

-- One row per exported form group and LEA. Rows are inserted by position, so
-- the 15 columns stand in exactly this order. CERTIFIED_DATE is the export
-- run's start, recorded by the program.
CREATE TABLE EXPORT_FILE_INFO (
    FORM_GROUP_NAME             TEXT(50) COLLATE NOCASE NOT NULL,
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    SCHOOL_NAME                 TEXT(100) COLLATE NOCASE,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    CERTIFICATE                 INTEGER,
    CERTIFIED_DATE              DATETIME,
    CONTACT                     TEXT(50) COLLATE NOCASE,
    PHONE                       TEXT(30) COLLATE NOCASE,
    FAX                         TEXT(30) COLLATE NOCASE,
    EMAIL                       TEXT(100) COLLATE NOCASE,
    IMPORTED                    TEXT(1) COLLATE NOCASE,
    PRIMARY KEY (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- The contact that an LEA's certified data file carried, one row per LEA,
-- fiscal year and period.
CREATE TABLE ImportContactInfo (
    county_id                   INTEGER NOT NULL,
    school_district_id          INTEGER NOT NULL,
    school_id                   INTEGER NOT NULL,
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    SCHOOL_NAME                 TEXT(100) COLLATE NOCASE,
    CONTACT                     TEXT(50) COLLATE NOCASE,
    PHONE                       TEXT(30) COLLATE NOCASE,
    FAX                         TEXT(30) COLLATE NOCASE,
    EMAIL                       TEXT(100) COLLATE NOCASE,
    CERTIFIED_DATE              DATETIME,
    PRIMARY KEY (county_id, school_district_id, school_id, FISCAL_YEAR, PERIOD_ID)
);

-- The layout cells of each entry screen (a reference table the program only
-- reads): the text export takes its header labels from it.
CREATE TABLE TABLE_INFO (
    PAGE_NO                     INTEGER NOT NULL,
    LINE_ORDER                  INTEGER NOT NULL,
    COLUMN_NO                   TEXT(1) COLLATE NOCASE NOT NULL,
    LINE_NAME                   TEXT(255) COLLATE NOCASE,
    FIELD_NAME                  TEXT(64) COLLATE NOCASE NOT NULL,
    table_name                  TEXT(64) COLLATE NOCASE,
    ct_fields                   TEXT(255) COLLATE NOCASE,
    PRIMARY KEY (PAGE_NO, LINE_ORDER, COLUMN_NO)
);

-- The certification texts per form group, read only: FORM_GROUP is the form
-- code (OZR_MULV_FORMS.FORM_NAME, EXPORT_FILE_INFO.FORM_GROUP_NAME); SNO is
-- the text variant, 2 for a county office and 1 for every other LEA. A group
-- may hold several rows for one variant: each prints as one title and text.
CREATE TABLE MULV_FORM_GROUP_CERT (
    FORM_GROUP                  TEXT(50) COLLATE NOCASE NOT NULL,
    SNO                         INTEGER NOT NULL,
    FORM_TITLE1                 TEXT(150) COLLATE NOCASE,
    CERT_CONTENT                TEXT(65535) COLLATE NOCASE
);

-- The provider directories the cost-pool provider dialog lists and adds to,
-- and the tax row sources of the property tax screen's county and district
-- lists. All of them are reference tables: their rows come with the
-- reference-table file; the provider dialog adds user-added rows only.

-- Nonpublic schools. NpsCode is the certification code; the same code may
-- stand under several names, so code and name are the key (the key Get Latest
-- merges the directory's rows by; the provider dialog refuses a pair again). UserAdded is -1 on a row a user added, 0 on the
-- directory's own rows.
CREATE TABLE KivNps (
    NpsCode                     TEXT(20) COLLATE NOCASE,
    NpsName                     TEXT(85) COLLATE NOCASE,
    NpsAddress                  TEXT(30) COLLATE NOCASE,
    NpsCity                     TEXT(20) COLLATE NOCASE,
    NpsState                    TEXT(2) COLLATE NOCASE,
    NpsZip                      TEXT(10) COLLATE NOCASE,
    UserAdded                   BOOLEAN DEFAULT 0,
    PRIMARY KEY (NpsCode, NpsName)
);

-- Nonpublic agencies (no address).
CREATE TABLE KivNpa (
    NpaCode                     TEXT(20) COLLATE NOCASE,
    NpaName                     TEXT(85) COLLATE NOCASE,
    UserAdded                   BOOLEAN DEFAULT 0,
    PRIMARY KEY (NpaCode, NpaName)
);

-- Licensed children's institutions, by state license number.
CREATE TABLE KivLci (
    LciLicenseNumber            TEXT(20) COLLATE NOCASE,
    LciName                     TEXT(85) COLLATE NOCASE,
    LciAddress                  TEXT(30) COLLATE NOCASE,
    LciCity                     TEXT(20) COLLATE NOCASE,
    LciState                    TEXT(2) COLLATE NOCASE,
    LciZip                      TEXT(10) COLLATE NOCASE,
    UserAdded                   BOOLEAN DEFAULT 0,
    PRIMARY KEY (LciLicenseNumber, LciName)
);

-- The county offices whose taxes a county office disburses at P-1 and P-2
-- (taxcoe: county_id the disbursing county, loc_county_id the receiving one)
-- and receives at the Annual period (taxcoe1: loc_county_id the receiving
-- county, county_id the county it receives from), with the county's name.
CREATE TABLE taxcoe (
    county_id                   INTEGER NOT NULL,
    loc_county_id               INTEGER NOT NULL,
    county_name                 TEXT(50) COLLATE NOCASE,
    PRIMARY KEY (county_id, loc_county_id)
);

CREATE TABLE taxcoe1 (
    county_id                   INTEGER NOT NULL,
    loc_county_id               INTEGER NOT NULL,
    county_name                 TEXT(50) COLLATE NOCASE,
    PRIMARY KEY (county_id, loc_county_id)
);

-- The counties whose districts have district taxes in a county (taxsd2), and
-- those districts one by one (taxsd): county_id the district's county,
-- loc_county_id the county the tax is located in.
CREATE TABLE taxsd2 (
    county_id                   INTEGER NOT NULL,
    loc_county_id               INTEGER NOT NULL,
    county_name                 TEXT(50) COLLATE NOCASE,
    PRIMARY KEY (county_id, loc_county_id)
);

CREATE TABLE taxsd (
    county_id                   INTEGER NOT NULL,
    loc_county_id               INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    PRIMARY KEY (county_id, loc_county_id, SCHOOL_DISTRICT_ID)
);

-- Provider directories and tax row sources are refreshed by Get Latest.
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('KivNps'), ('KivNpa'), ('KivLci'), ('taxcoe'), ('taxcoe1'), ('taxsd2'), ('taxsd');

-- The district attendance screen's table: one row per district, fiscal year
-- and period (SCHOOL_ID 0). After the key come the fields of the screen's
-- three pages in their page order (regular ADA lines A-1 to A-6, other
-- programs B-1 to B-7, prior-year adjustment C-1 to C-12, each line by grade
-- span TK/K-3, 4-6, 7-8, 9-12 and its Total), then the record certificate key.
-- The Total columns and the A-6, C-3, C-6, C-9 and C-12 lines are computed
-- when the screen is saved. Certificate keys are built over the columns in
-- this order.
CREATE TABLE ATT_SD (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL DEFAULT 0,
    RegularADA_GradesTKTO3          DOUBLE,
    RegularADA_Grades4TO6           DOUBLE,
    RegularADA_Grades7TO8           DOUBLE,
    RegularADA_Grades9TO12          DOUBLE,
    RegularADA_Total                DOUBLE,
    ExtYearSpEd_GradesTKTO3         DOUBLE,
    ExtYearSpEd_Grades4TO6          DOUBLE,
    ExtYearSpEd_Grades7TO8          DOUBLE,
    ExtYearSpEd_Grades9TO12         DOUBLE,
    ExtYearSpEd_Total               DOUBLE,
    SpEd_56366_GradesTKTO3          DOUBLE,
    SpEd_56366_Grades4TO6           DOUBLE,
    SpEd_56366_Grades7TO8           DOUBLE,
    SpEd_56366_Grades9TO12          DOUBLE,
    SpEd_56366_Total                DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3   DOUBLE,
    ExtYearSpEd_56366_Grades4TO6    DOUBLE,
    ExtYearSpEd_56366_Grades7TO8    DOUBLE,
    ExtYearSpEd_56366_Grades9TO12   DOUBLE,
    ExtYearSpEd_56366_Total         DOUBLE,
    CommDaySchool_GradesTKTO3       DOUBLE,
    CommDaySchool_Grades4TO6        DOUBLE,
    CommDaySchool_Grades7TO8        DOUBLE,
    CommDaySchool_Grades9TO12       DOUBLE,
    CommDaySchool_Total             DOUBLE,
    ADATotal_GradesTKTO3            DOUBLE,
    ADATotal_Grades4TO6             DOUBLE,
    ADATotal_Grades7TO8             DOUBLE,
    ADATotal_Grades9TO12            DOUBLE,
    ADATotal_Total                  DOUBLE,
    ADA_IndStudy_GradesTKTO3        DOUBLE,
    ADA_IndStudy_Grades4TO6         DOUBLE,
    ADA_IndStudy_Grades7TO8         DOUBLE,
    ADA_IndStudy_Grades9TO12        DOUBLE,
    ADA_IndStudy_Total              DOUBLE,
    ADA_NEIndStudy_GradesTKTO3      DOUBLE,
    ADA_NEIndStudy_Grades4TO6       DOUBLE,
    ADA_NEIndStudy_Grades7TO8       DOUBLE,
    ADA_NEIndStudy_Grades9TO12      DOUBLE,
    ADA_NEIndStudy_Total            DOUBLE,
    CourseBasedIndStudy_GradesTKTO3 DOUBLE,
    CourseBasedIndStudy_Grades4TO6  DOUBLE,
    CourseBasedIndStudy_Grades7TO8  DOUBLE,
    CourseBasedIndStudy_Grades9TO12 DOUBLE,
    CourseBasedIndStudy_Total       DOUBLE,
    CourseBasedIndStudyNotElig_GradesTKTO3 DOUBLE,
    CourseBasedIndStudyNotElig_Grades4TO6 DOUBLE,
    CourseBasedIndStudyNotElig_Grades7TO8 DOUBLE,
    CourseBasedIndStudyNotElig_Grades9TO12 DOUBLE,
    CourseBasedIndStudyNotElig_Total DOUBLE,
    ADA_TransK_GradesTKTO3          DOUBLE,
    ADA_TransK_Grades4TO6           DOUBLE,
    ADA_TransK_Grades7TO8           DOUBLE,
    ADA_TransK_Grades9TO12          DOUBLE,
    ADA_TransK_Total                DOUBLE,
    ADA_Continuation_GradesTKTO3    DOUBLE,
    ADA_Continuation_Grades4TO6     DOUBLE,
    ADA_Continuation_Grades7TO8     DOUBLE,
    ADA_Continuation_Grades9TO12    DOUBLE,
    ADA_Continuation_Total          DOUBLE,
    ADA_Opportunity_GradesTKTO3     DOUBLE,
    ADA_Opportunity_Grades4TO6      DOUBLE,
    ADA_Opportunity_Grades7TO8      DOUBLE,
    ADA_Opportunity_Grades9TO12     DOUBLE,
    ADA_Opportunity_Total           DOUBLE,
    PY_AttCharterSchool_RegularADA_GradesTKTO3 DOUBLE,
    PY_AttCharterSchool_RegularADA_Grades4TO6 DOUBLE,
    PY_AttCharterSchool_RegularADA_Grades7TO8 DOUBLE,
    PY_AttCharterSchool_RegularADA_Grades9TO12 DOUBLE,
    PY_AttCharterSchool_RegularADA_Total DOUBLE,
    PY_AttCharterSchool_ExtYearSpEd_GradesTKTO3 DOUBLE,
    PY_AttCharterSchool_ExtYearSpEd_Grades4TO6 DOUBLE,
    PY_AttCharterSchool_ExtYearSpEd_Grades7TO8 DOUBLE,
    PY_AttCharterSchool_ExtYearSpEd_Grades9TO12 DOUBLE,
    PY_AttCharterSchool_ExtYearSpEd_Total DOUBLE,
    PY_AttCharterSchool_Total_GradesTKTO3 DOUBLE,
    PY_AttCharterSchool_Total_Grades4TO6 DOUBLE,
    PY_AttCharterSchool_Total_Grades7TO8 DOUBLE,
    PY_AttCharterSchool_Total_Grades9TO12 DOUBLE,
    PY_AttCharterSchool_ADA_Total   DOUBLE,
    PY_AttNonCharterSchool_RegularADA_GradesTKTO3 DOUBLE,
    PY_AttNonCharterSchool_RegularADA_Grades4TO6 DOUBLE,
    PY_AttNonCharterSchool_RegularADA_Grades7TO8 DOUBLE,
    PY_AttNonCharterSchool_RegularADA_Grades9TO12 DOUBLE,
    PY_AttNonCharterSchool_RegularADA_Total DOUBLE,
    PY_AttNonCharterSchool_ExtYearSpEd_GradesTKTO3 DOUBLE,
    PY_AttNonCharterSchool_ExtYearSpEd_Grades4TO6 DOUBLE,
    PY_AttNonCharterSchool_ExtYearSpEd_Grades7TO8 DOUBLE,
    PY_AttNonCharterSchool_ExtYearSpEd_Grades9TO12 DOUBLE,
    PY_AttNonCharterSchool_ExtYearSpEd_Total DOUBLE,
    PY_AttNonCharterSchool_Total_GradesTKTO3 DOUBLE,
    PY_AttNonCharterSchool_Total_Grades4TO6 DOUBLE,
    PY_AttNonCharterSchool_Total_Grades7TO8 DOUBLE,
    PY_AttNonCharterSchool_Total_Grades9TO12 DOUBLE,
    PY_AttNonCharterSchool_ADA_Total DOUBLE,
    PY_DistResNonCharterSchool_RegularADA_GradesTKTO3 DOUBLE,
    PY_DistResNonCharterSchool_RegularADA_Grades4TO6 DOUBLE,
    PY_DistResNonCharterSchool_RegularADA_Grades7TO8 DOUBLE,
    PY_DistResNonCharterSchool_RegularADA_Grades9TO12 DOUBLE,
    PY_DistResNonCharterSchool_RegularADA_Total DOUBLE,
    PY_DistResNonCharterSchool_ExtYearSpEd_GradesTKTO3 DOUBLE,
    PY_DistResNonCharterSchool_ExtYearSpEd_Grades4TO6 DOUBLE,
    PY_DistResNonCharterSchool_ExtYearSpEd_Grades7TO8 DOUBLE,
    PY_DistResNonCharterSchool_ExtYearSpEd_Grades9TO12 DOUBLE,
    PY_DistResNonCharterSchool_ExtYearSpEd_Total DOUBLE,
    PY_DistResNonCharterSchool_Total_GradesTKTO3 DOUBLE,
    PY_DistResNonCharterSchool_Total_Grades4TO6 DOUBLE,
    PY_DistResNonCharterSchool_Total_Grades7TO8 DOUBLE,
    PY_DistResNonCharterSchool_Total_Grades9TO12 DOUBLE,
    PY_DistResNonCharterSchool_ADA_Total DOUBLE,
    GainLoss_RegularADA_GradesTKTO3 DOUBLE,
    GainLoss_RegularADA_Grades4TO6  DOUBLE,
    GainLoss_RegularADA_Grades7TO8  DOUBLE,
    GainLoss_RegularADA_Grades9TO12 DOUBLE,
    GainLoss_RegularADA_Total       DOUBLE,
    GainLoss_ExtYearSpEd_GradesTKTO3 DOUBLE,
    GainLoss_ExtYearSpEd_Grades4TO6 DOUBLE,
    GainLoss_ExtYearSpEd_Grades7TO8 DOUBLE,
    GainLoss_ExtYearSpEd_Grades9TO12 DOUBLE,
    GainLoss_ExtYearSpEd_Total      DOUBLE,
    GainLoss_Total_GradesTKTO3      DOUBLE,
    GainLoss_Total_Grades4TO6       DOUBLE,
    GainLoss_Total_Grades7TO8       DOUBLE,
    GainLoss_Total_Grades9TO12      DOUBLE,
    GainLoss_ADA_Total              DOUBLE,
    CERT_KEY                        INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- The supplemental district attendance screen's table: one row per
-- district, fiscal year, period (SCHOOL_ID 0) and district of residence.
-- After the key come the district of residence and its names (copied from
-- the LEA directory when the row is created), the fields of the screen's
-- page (lines A-1 to A-6 by grade span TK/K-3, 4-6, 7-8, 9-12 and Total; B-1
-- continuation and B-2 opportunity classes), the correctional-facility
-- figures the summaries read, then the record certificate key. The Total
-- columns and line A-6 are computed when the screen is saved. Certificate
-- keys are built over the columns in this order.
CREATE TABLE ATT_SD_SUPP (
    FISCAL_YEAR                   INTEGER NOT NULL,
    PERIOD_ID                     INTEGER NOT NULL,
    COUNTY_ID                     INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID            INTEGER NOT NULL,
    SCHOOL_ID                     INTEGER NOT NULL DEFAULT 0,
    RES_COUNTY_ID                 INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID        INTEGER NOT NULL,
    RES_COUNTY_NAME               TEXT(100) COLLATE NOCASE,
    RES_SCHOOL_DISTRICT_NAME      TEXT(100) COLLATE NOCASE,
    RegularADA_GradesTKTO3        DOUBLE,
    RegularADA_Grades4TO6         DOUBLE,
    RegularADA_Grades7TO8         DOUBLE,
    RegularADA_Grades9TO12        DOUBLE,
    RegularADA_Total              DOUBLE,
    ExtYearSpEd_GradesTKTO3       DOUBLE,
    ExtYearSpEd_Grades4TO6        DOUBLE,
    ExtYearSpEd_Grades7TO8        DOUBLE,
    ExtYearSpEd_Grades9TO12       DOUBLE,
    ExtYearSpEd_Total             DOUBLE,
    SpEd_56366_GradesTKTO3        DOUBLE,
    SpEd_56366_Grades4TO6         DOUBLE,
    SpEd_56366_Grades7TO8         DOUBLE,
    SpEd_56366_Grades9TO12        DOUBLE,
    SpEd_56366_Total              DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3 DOUBLE,
    ExtYearSpEd_56366_Grades4TO6  DOUBLE,
    ExtYearSpEd_56366_Grades7TO8  DOUBLE,
    ExtYearSpEd_56366_Grades9TO12 DOUBLE,
    ExtYearSpEd_56366_Total       DOUBLE,
    CommDaySchool_GradesTKTO3     DOUBLE,
    CommDaySchool_Grades4TO6      DOUBLE,
    CommDaySchool_Grades7TO8      DOUBLE,
    CommDaySchool_Grades9TO12     DOUBLE,
    CommDaySchool_Total           DOUBLE,
    ADATotal_GradesTKTO3          DOUBLE,
    ADATotal_Grades4TO6           DOUBLE,
    ADATotal_Grades7TO8           DOUBLE,
    ADATotal_Grades9TO12          DOUBLE,
    ADATotal_Total                DOUBLE,
    ADA_Continuation              DOUBLE,
    ADA_Opportunity               DOUBLE,
    ELEM_ADULT_EDU_CORRECTIONAL   DOUBLE,
    ELEM_ADA_TOT                  DOUBLE,
    HIGH_ADULT_EDU_CORRECTIONAL   DOUBLE,
    HIGH_ADA_TOT                  DOUBLE,
    CERT_KEY                      INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,
                 RES_SCHOOL_DISTRICT_ID)
);

-- The necessary small school screen's table, one row per small school of a
-- district. After the key: the funding answer, the funding bases and education
-- codes, the current-year teacher, employee and ADA fields, their prior-year
-- twins (PY_), and the record certificate key. Certificate keys are built over
-- the columns in this order.
CREATE TABLE NSS (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL,
    FundAsNSSYN                     BOOLEAN DEFAULT 0,
    -- 1 current-year, 0 prior-year certification, empty for none.
    CYOrPYFundingNSES               INTEGER,
    CYOrPYFundingNSHS               INTEGER,
    EdCodeNSES                      TEXT(20) COLLATE NOCASE,
    EdCodeNSHS                      TEXT(20) COLLATE NOCASE,
    NumberOfFTTeachers              DOUBLE,
    RegularADA_GradesTKTO3          DOUBLE,
    RegularADA_Grades4TO6           DOUBLE,
    RegularADA_Grades7TO8           DOUBLE,
    RegularADA_Total                DOUBLE,
    ExtYearSpEd_GradesTKTO3         DOUBLE,
    ExtYearSpEd_Grades4TO6          DOUBLE,
    ExtYearSpEd_Grades7TO8          DOUBLE,
    ExtYearSpEd_Total               DOUBLE,
    ADATotal_GradesTKTO3            DOUBLE,
    ADATotal_Grades4TO6             DOUBLE,
    ADATotal_Grades7TO8             DOUBLE,
    ADATotal_Total                  DOUBLE,
    NumberOfFTEEmployees            DOUBLE,
    RegularADA_Grades9TO12          DOUBLE,
    ExtYearSpEd_Grades9TO12         DOUBLE,
    ADATotal_Grades9TO12            DOUBLE,
    PY_NumberofFTTeachers           DOUBLE,
    PY_RegularADA_GradesTKTO3       DOUBLE,
    PY_RegularADA_Grades4TO6        DOUBLE,
    PY_RegularADA_Grades7TO8        DOUBLE,
    PY_RegularADA_Total             DOUBLE,
    PY_ExtYearSpEd_GradesTKTO3      DOUBLE,
    PY_ExtYearSpEd_Grades4TO6       DOUBLE,
    PY_ExtYearSpEd_Grades7TO8       DOUBLE,
    PY_ExtYearSpEd_Total            DOUBLE,
    PY_ADATotal_GradesTKTO3         DOUBLE,
    PY_ADATotal_Grades4TO6          DOUBLE,
    PY_ADATotal_Grades7TO8          DOUBLE,
    PY_ADATotal_Total               DOUBLE,
    PY_NumberOfFTEEmployees         DOUBLE,
    PY_RegularADA_Grades9TO12       DOUBLE,
    PY_ExtYearSpEd_Grades9TO12      DOUBLE,
    PY_ADATotal_Grades9TO12         DOUBLE,
    CERT_KEY                        INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- The education code sections a small school may qualify under, offered on
-- the small school page: for an elementary (NSES) and a high school (NSHS),
-- on the current-year (CY) and the prior-year (PY) basis. The page lists
-- every row in the order read; the rows come with the reference tables.
CREATE TABLE NSESEdCodesCY (
    EdCode                          TEXT(20) COLLATE NOCASE NOT NULL PRIMARY KEY
);
CREATE TABLE NSESEdCodesPY (
    EdCode                          TEXT(20) COLLATE NOCASE NOT NULL PRIMARY KEY
);
CREATE TABLE NSHSEdCodesCY (
    EdCode                          TEXT(20) COLLATE NOCASE NOT NULL PRIMARY KEY
);
CREATE TABLE NSHSEdCodesPY (
    EdCode                          TEXT(20) COLLATE NOCASE NOT NULL PRIMARY KEY
);
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('NSESEdCodesCY');
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('NSESEdCodesPY');
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('NSHSEdCodesCY');
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('NSHSEdCodesPY');

-- The class size penalty screen's table: one row per line of classes of a
-- school district (or school) and period, under the LEA's key. GRADE is 'K'
-- kindergarten, 'O' grades 1-3, 'F' grades 4-8, 'S' excluded necessary small
-- schools; full_period 0 for classes kept the full second period, 1 for less.
-- On 'F' rows the average holds the pupils enrolled and the fraction the
-- full-time-equivalent teachers. Within an LEA, grade and period kind a line
-- is told apart by its average size and fraction (the screen refuses a second
-- line with the same pair), so those make up the rest of the key: the screen
-- changes and deletes its rows, and stamps their certificate keys, by it.
CREATE TABLE BRL_SD_CSP_NEW (
    SCHOOL_DISTRICT_ID      INTEGER NOT NULL,
    COUNTY_ID               INTEGER NOT NULL,
    FISCAL_YEAR             INTEGER NOT NULL,
    PERIOD_ID               INTEGER NOT NULL,
    SCHOOL_ID               INTEGER NOT NULL,
    GRADE                   TEXT(1) COLLATE NOCASE,
    full_period             INTEGER,
    AVG_CLASS_ENROLL_SIZE   DOUBLE,
    NO_CLASSES_SIZE         DOUBLE,
    FRACTION_IN_SESSION     DOUBLE,
    CERT_KEY                INTEGER,
    PRIMARY KEY (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, full_period,
                 AVG_CLASS_ENROLL_SIZE, FRACTION_IN_SESSION)
);

-- The migrant certification screen's table, one row per school district, with
-- the flag the small school rules read (1 when the district reports the
-- Annual migrant ADA increase). The screen adds its other columns.
CREATE TABLE MigrantCert (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL DEFAULT 0,
    MigrantCertification            INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- The county office attendance screen's table, one row per county office, with
-- the columns the edit-check rules read (its own rules and the foster youth
-- small high school limits). The screen adds its other columns.
CREATE TABLE AttCoe (
    FISCAL_YEAR                                 INTEGER NOT NULL,
    PERIOD_ID                                   INTEGER NOT NULL,
    COUNTY_ID                                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                          INTEGER NOT NULL,
    SCHOOL_ID                                   INTEGER NOT NULL DEFAULT 0,
    CountyGroupHomeInstitutionPupilsElementary  DOUBLE,
    CountyGroupHomeInstitutionPupilsHigh        DOUBLE,
    JuvenileHallsHomesCampsElementary           DOUBLE,
    JuvenileHallsHomesCampsHigh                 DOUBLE,
    ProbationElementary                         DOUBLE,
    ProbationHigh                               DOUBLE,
    TotalADAElementary                          DOUBLE,
    TotalADAHigh                                DOUBLE,
    ADAStudentsFulltimeIndependentStudyElem     DOUBLE,
    ADAStudentsFulltimeIndependentStudyHigh     DOUBLE,
    CourseBasedIndStudyElem                     DOUBLE,
    CourseBasedIndStudyHigh                     DOUBLE,
    ADAForTransKElem                            DOUBLE,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- The infant funding screen's tables, with the columns the edit-check rules
-- read: the LEA's main record, its allocation rows (one per SELPA district)
-- and its transfer rows (TrType 1 in, 2 out). The screen adds its other columns.
-- Amounts of the allocation and transfer rows are exact decimals (DECIMAL): the
-- text import holds them to at most seven digits before the decimal point.
CREATE TABLE InfantFunding (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL DEFAULT 0,
    InOpSDC1                        DOUBLE,
    InOpSDC2                        DOUBLE,
    InOpRs                          DOUBLE,
    InOpDIS                         DOUBLE,
    InOpTotal                       DOUBLE,
    InAllocSDC1                     DOUBLE,
    InAllocSDC2                     DOUBLE,
    InAllocRs                       DOUBLE,
    InAllocDIS                      DOUBLE,
    InAllocTotal                    DOUBLE,
    InDTSCert                       DOUBLE,
    InDTSClass                      DOUBLE,
    Justification                   TEXT(2000) COLLATE NOCASE,
    CERT_KEY                        INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

CREATE TABLE InfantFundingAllocation (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL DEFAULT 0,
    SelpaAuDist                     INTEGER NOT NULL,
    SelpaAuDistSchoolId             INTEGER NOT NULL DEFAULT 0,
    P1AllocSDC1Se                   DECIMAL,
    P1AllocSDC2Se                   DECIMAL,
    P1AllocSDC1NSe                  DECIMAL,
    P1AllocSDC2Nse                  DECIMAL,
    P1AllocResSplt                  DECIMAL,
    P1AllocDIS                      DECIMAL,
    P1AllocSDC1SeOp                 DECIMAL,
    P1AllocSDC2SeOp                 DECIMAL,
    P1AllocSDC1NSeOp                DECIMAL,
    P1AllocSDC2NseOp                DECIMAL,
    P1AllocResSpltOp                DECIMAL,
    P1AllocDISOp                    DECIMAL,
    P2AllocSDC1Se                   DECIMAL,
    P2AllocSDC2Se                   DECIMAL,
    P2AllocSDC1NSe                  DECIMAL,
    P2AllocSDC2Nse                  DECIMAL,
    P2AllocResSplt                  DECIMAL,
    P2AllocDIS                      DECIMAL,
    P2AllocSDC1SeOp                 DECIMAL,
    P2AllocSDC2SeOp                 DECIMAL,
    P2AllocSDC1NSeOp                DECIMAL,
    P2AllocSDC2NseOp                DECIMAL,
    P2AllocResSpltOp                DECIMAL,
    P2AllocDISOp                    DECIMAL,
    InDTSCert                       DECIMAL,
    InDTSClass                      DECIMAL,
    CERT_KEY                        INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SelpaAuDist, SelpaAuDistSchoolId)
);

CREATE TABLE InfantFundingTransfer (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL DEFAULT 0,
    SelpaAU                         INTEGER NOT NULL,
    SelpaAuSchoolId                 INTEGER NOT NULL DEFAULT 0,
    SelpaDist                       INTEGER NOT NULL,
    SelpaDistSchoolId               INTEGER NOT NULL DEFAULT 0,
    TrType                          INTEGER NOT NULL,
    TrSDC1                          DECIMAL,
    TrSDC2                          DECIMAL,
    TrRs                            DECIMAL,
    TrDIS                           DECIMAL,
    CERT_KEY                        INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,
                 SelpaAU, SelpaAuSchoolId, SelpaDist, SelpaDistSchoolId, TrType)
);

-- Reference and unit tables that the infant program entitlement reads: the
-- fiscal year's cost-of-living amounts, the member districts' base rates and
-- the allocated and operated units of each SELPA member district.

-- One row per fiscal year: the cost-of-living increase amounts added to the
-- base rates, and the proration factor of the entitlement.
CREATE TABLE Param (
    Fiscal_Year                 INTEGER NOT NULL,
    COLASDC                     DOUBLE,
    COLARSP                     DOUBLE,
    COLADIS                     DOUBLE,
    COLAAides                   DOUBLE,
    InfantProrationFactor       DOUBLE,
    PRIMARY KEY (Fiscal_Year)
);
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('Param');

-- One row per member district (or school) and fiscal year, with the county of
-- its SELPA's administrative unit, its region and its base rates and ratios.
-- Aiderate is the prior-year aide rate; SSSR applies to the severe special
-- day classes, NSSSR to the other settings; SSR is shown only.
CREATE TABLE LeaSelpaParams (
    County_Id                   INTEGER NOT NULL,
    School_District_ID          INTEGER NOT NULL,
    Fiscal_Year                 INTEGER NOT NULL,
    School_ID                   INTEGER NOT NULL DEFAULT 0,
    SchoolDistrictName          TEXT(100) COLLATE NOCASE,
    Au_County                   INTEGER,
    SELPA_AUREGION              TEXT(10) COLLATE NOCASE,
    SDCrate                     DOUBLE,
    RSPrate                     DOUBLE,
    DISrate                     DOUBLE,
    Aiderate                    DOUBLE,
    SSR                         DOUBLE,
    NSSSR                       DOUBLE,
    SSSR                        DOUBLE,
    InAllocSDC1                 DOUBLE,
    InAllocSDC2                 DOUBLE,
    InAllocRs                   DOUBLE,
    InAllocDIS                  DOUBLE,
    PRIMARY KEY (County_Id, School_District_ID, Fiscal_Year, School_ID)
);
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('LeaSelpaParams');

-- The charter status screen: one row per charter school, fiscal year and
-- period. The charter attendance screens open only once the school's row of
-- the period exists. The three Yes/No answers are stored as 1 and 0.
CREATE TABLE CharterStatus (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    CeaseOperationYN            BOOLEAN,
    FirstYearOfOperationYN      BOOLEAN,
    -- The text of the masked date box: "MM/DD/YYYY", "__/__/____" when empty.
    InstructionCommenceDate     TEXT(10) COLLATE NOCASE,
    IsMulti                     BOOLEAN,
    NumberOfSchDayST            DOUBLE,
    SiteType                    TEXT(20) COLLATE NOCASE,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- The charter attendance tables that every save or delete of a school's charter
-- status empties for its fiscal year and period. Each holds its row key and
-- CERT_KEY here; the screen of each table inserts its own columns before
-- CERT_KEY, which stays last.

-- The all-charter-district attendance screen (form 41).
CREATE TABLE AttCsACD (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- Its track rows.
CREATE TABLE AttCsACDTrack (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    TrackNumber                 INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber)
);

-- The charter attendance screen (form 507) and its track and allocation
-- tables are complete in 490-att-cs.sql.

-- The county office charter attendance screen (form 511).
CREATE TABLE AttCoeCs (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- Its track rows.
CREATE TABLE AttCoeCsTrack (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    TrackNumber                 INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber)
);

-- The charter funded ADA screen (form 512).
CREATE TABLE AttCsFundADA (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- Its funded ADA allocation by district of residence.
CREATE TABLE AttCsFundADAAllocation (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    RES_COUNTY_ID               INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID      INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID)
);

-- Its track rows.
CREATE TABLE AttCsFundADATrack (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    TrackNumber                 INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber)
);

-- The charter basic aid supplement screen (form 50), by district of residence.
CREATE TABLE CS_BA (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    RES_COUNTY_ID               INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID      INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID)
);

-- The charter attendance screen: one row per charter school, fiscal year and
-- period. Its single-track page copies every box into the column of the box's
-- name, the date and days answers included; the three Yes/No answers (stored
-- 1 and 0) and SiteType are written by the screen's save.
CREATE TABLE AttCs (
    FISCAL_YEAR                             INTEGER NOT NULL,
    PERIOD_ID                               INTEGER NOT NULL,
    COUNTY_ID                               INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                      INTEGER NOT NULL,
    SCHOOL_ID                               INTEGER NOT NULL,
    CeaseOperationYN                        BOOLEAN,
    FirstYearOfOperationYN                  BOOLEAN,
    IsMulti                                 BOOLEAN,
    SiteType                                TEXT(20) COLLATE NOCASE,
    NumberOfSchDayST                        DOUBLE,
    InstructionCommenceDate                 TEXT(10) COLLATE NOCASE,
    RegularADA_GradesTKTO3                  DOUBLE,
    RegularADA_Grades4TO6                   DOUBLE,
    RegularADA_Grades7TO8                   DOUBLE,
    RegularADA_Grades9TO12                  DOUBLE,
    RegularADA_Total                        DOUBLE,
    RegularADA_GradesTKTO3_CB               DOUBLE,
    RegularADA_Grades4TO6_CB                DOUBLE,
    RegularADA_Grades7TO8_CB                DOUBLE,
    RegularADA_Grades9TO12_CB               DOUBLE,
    RegularADA_Total_CB                     DOUBLE,
    ExtYearSpEd_GradesTKTO3                 DOUBLE,
    ExtYearSpEd_Grades4TO6                  DOUBLE,
    ExtYearSpEd_Grades7TO8                  DOUBLE,
    ExtYearSpEd_Grades9TO12                 DOUBLE,
    ExtYearSpEd_Total                       DOUBLE,
    ExtYearSpEd_GradesTKTO3_CB              DOUBLE,
    ExtYearSpEd_Grades4TO6_CB               DOUBLE,
    ExtYearSpEd_Grades7TO8_CB               DOUBLE,
    ExtYearSpEd_Grades9TO12_CB              DOUBLE,
    ExtYearSpEd_Total_CB                    DOUBLE,
    SpEd_56366_GradesTKTO3                  DOUBLE,
    SpEd_56366_Grades4TO6                   DOUBLE,
    SpEd_56366_Grades7TO8                   DOUBLE,
    SpEd_56366_Grades9TO12                  DOUBLE,
    SpEd_56366_Total                        DOUBLE,
    SpEd_56366_GradesTKTO3_CB               DOUBLE,
    SpEd_56366_Grades4TO6_CB                DOUBLE,
    SpEd_56366_Grades7TO8_CB                DOUBLE,
    SpEd_56366_Grades9TO12_CB               DOUBLE,
    SpEd_56366_Total_CB                     DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3           DOUBLE,
    ExtYearSpEd_56366_Grades4TO6            DOUBLE,
    ExtYearSpEd_56366_Grades7TO8            DOUBLE,
    ExtYearSpEd_56366_Grades9TO12           DOUBLE,
    ExtYearSpEd_56366_Total                 DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3_CB        DOUBLE,
    ExtYearSpEd_56366_Grades4TO6_CB         DOUBLE,
    ExtYearSpEd_56366_Grades7TO8_CB         DOUBLE,
    ExtYearSpEd_56366_Grades9TO12_CB        DOUBLE,
    ExtYearSpEd_56366_Total_CB              DOUBLE,
    ADATotal_GradesTKTO3                    DOUBLE,
    ADATotal_Grades4TO6                     DOUBLE,
    ADATotal_Grades7TO8                     DOUBLE,
    ADATotal_Grades9TO12                    DOUBLE,
    ADATotal_Total                          DOUBLE,
    ADATotal_GradesTKTO3_CB                 DOUBLE,
    ADATotal_Grades4TO6_CB                  DOUBLE,
    ADATotal_Grades7TO8_CB                  DOUBLE,
    ADATotal_Grades9TO12_CB                 DOUBLE,
    ADATotal_Total_CB                       DOUBLE,
    ADA_TransK_GradesTKTO3                  DOUBLE,
    ADA_TransK_Grades4TO6                   DOUBLE,
    ADA_TransK_Grades7TO8                   DOUBLE,
    ADA_TransK_Grades9TO12                  DOUBLE,
    ADA_TransK_Total                        DOUBLE,
    NCBAdaTKTO3                             DOUBLE,
    NCBAdaGrades4TO6                        DOUBLE,
    NCBAdaGrades7TO8                        DOUBLE,
    NCBAdaGrades9TO12                       DOUBLE,
    NCBAdaTotal                             DOUBLE,
    ADATotal_GradesTKTO3_NCB                DOUBLE,
    ADATotal_Grades4TO6_NCB                 DOUBLE,
    ADATotal_Grades7TO8_NCB                 DOUBLE,
    ADATotal_Grades9TO12_NCB                DOUBLE,
    ADATotal_Total_NCB                      DOUBLE,
    CourseBasedIndStudy_GradesTKTO3         DOUBLE,
    CourseBasedIndStudy_Grades4TO6          DOUBLE,
    CourseBasedIndStudy_Grades7TO8          DOUBLE,
    CourseBasedIndStudy_Grades9TO12         DOUBLE,
    CourseBasedIndStudy_Total               DOUBLE,
    CourseBasedIndStudyNotElig_GradesTKTO3  DOUBLE,
    CourseBasedIndStudyNotElig_Grades4TO6   DOUBLE,
    CourseBasedIndStudyNotElig_Grades7TO8   DOUBLE,
    CourseBasedIndStudyNotElig_Grades9TO12  DOUBLE,
    CourseBasedIndStudyNotElig_Total        DOUBLE,
    CERT_KEY                                INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- One row per track (TrackNumber 1 to 5, "Track A" to "Track E") of a
-- charter school that runs multiple instructional tracks.
CREATE TABLE AttCsTrack (
    FISCAL_YEAR                             INTEGER NOT NULL,
    PERIOD_ID                               INTEGER NOT NULL,
    COUNTY_ID                               INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                      INTEGER NOT NULL,
    SCHOOL_ID                               INTEGER NOT NULL,
    TrackNumber                             INTEGER NOT NULL,
    NumberOfSchDayMT                        DOUBLE,
    RegularADA_GradesTKTO3_Track            DOUBLE,
    RegularADA_Grades4TO6_Track             DOUBLE,
    RegularADA_Grades7TO8_Track             DOUBLE,
    RegularADA_Grades9TO12_Track            DOUBLE,
    RegularADA_Total_Track                  DOUBLE,
    RegularADA_GradesTKTO3_CB_Track         DOUBLE,
    RegularADA_Grades4TO6_CB_Track          DOUBLE,
    RegularADA_Grades7TO8_CB_Track          DOUBLE,
    RegularADA_Grades9TO12_CB_Track         DOUBLE,
    RegularADA_Total_CB_Track               DOUBLE,
    ExtYearSpEd_GradesTKTO3_Track           DOUBLE,
    ExtYearSpEd_Grades4TO6_Track            DOUBLE,
    ExtYearSpEd_Grades7TO8_Track            DOUBLE,
    ExtYearSpEd_Grades9TO12_Track           DOUBLE,
    ExtYearSpEd_Total_Track                 DOUBLE,
    ExtYearSpEd_GradesTKTO3_CB_Track        DOUBLE,
    ExtYearSpEd_Grades4TO6_CB_Track         DOUBLE,
    ExtYearSpEd_Grades7TO8_CB_Track         DOUBLE,
    ExtYearSpEd_Grades9TO12_CB_Track        DOUBLE,
    ExtYearSpEd_Total_CB_Track              DOUBLE,
    SpEd_56366_GradesTKTO3_Track            DOUBLE,
    SpEd_56366_Grades4TO6_Track             DOUBLE,
    SpEd_56366_Grades7TO8_Track             DOUBLE,
    SpEd_56366_Grades9TO12_Track            DOUBLE,
    SpEd_56366_Total_Track                  DOUBLE,
    SpEd_56366_GradesTKTO3_CB_Track         DOUBLE,
    SpEd_56366_Grades4TO6_CB_Track          DOUBLE,
    SpEd_56366_Grades7TO8_CB_Track          DOUBLE,
    SpEd_56366_Grades9TO12_CB_Track         DOUBLE,
    SpEd_56366_Total_CB_Track               DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3_Track     DOUBLE,
    ExtYearSpEd_56366_Grades4TO6_Track      DOUBLE,
    ExtYearSpEd_56366_Grades7TO8_Track      DOUBLE,
    ExtYearSpEd_56366_Grades9TO12_Track     DOUBLE,
    ExtYearSpEd_56366_Total_Track           DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3_CB_Track  DOUBLE,
    ExtYearSpEd_56366_Grades4TO6_CB_Track   DOUBLE,
    ExtYearSpEd_56366_Grades7TO8_CB_Track   DOUBLE,
    ExtYearSpEd_56366_Grades9TO12_CB_Track  DOUBLE,
    ExtYearSpEd_56366_Total_CB_Track        DOUBLE,
    CERT_KEY                                INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber)
);

-- The charter school's ADA allocated to the districts of residence of its
-- pupils: one row per district of residence.
CREATE TABLE AttCsADAAllocation (
    FISCAL_YEAR                             INTEGER NOT NULL,
    PERIOD_ID                               INTEGER NOT NULL,
    COUNTY_ID                               INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                      INTEGER NOT NULL,
    SCHOOL_ID                               INTEGER NOT NULL,
    RES_COUNTY_ID                           INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID                  INTEGER NOT NULL,
    Res_County_Name                         TEXT(50) COLLATE NOCASE,
    Res_School_District_Name                TEXT(100) COLLATE NOCASE,
    RegularADA_GradesTKTO3                  DOUBLE,
    RegularADA_Grades4TO6                   DOUBLE,
    RegularADA_Grades7TO8                   DOUBLE,
    RegularADA_Grades9TO12                  DOUBLE,
    RegularADA_Total                        DOUBLE,
    RegularADA_GradesTKTO3_CB               DOUBLE,
    RegularADA_Grades4TO6_CB                DOUBLE,
    RegularADA_Grades7TO8_CB                DOUBLE,
    RegularADA_Grades9TO12_CB               DOUBLE,
    RegularADA_Total_CB                     DOUBLE,
    ExtYearSpEd_GradesTKTO3                 DOUBLE,
    ExtYearSpEd_Grades4TO6                  DOUBLE,
    ExtYearSpEd_Grades7TO8                  DOUBLE,
    ExtYearSpEd_Grades9TO12                 DOUBLE,
    ExtYearSpEd_Total                       DOUBLE,
    ExtYearSpEd_GradesTKTO3_CB              DOUBLE,
    ExtYearSpEd_Grades4TO6_CB               DOUBLE,
    ExtYearSpEd_Grades7TO8_CB               DOUBLE,
    ExtYearSpEd_Grades9TO12_CB              DOUBLE,
    ExtYearSpEd_Total_CB                    DOUBLE,
    SpEd_56366_GradesTKTO3                  DOUBLE,
    SpEd_56366_Grades4TO6                   DOUBLE,
    SpEd_56366_Grades7TO8                   DOUBLE,
    SpEd_56366_Grades9TO12                  DOUBLE,
    SpEd_56366_Total                        DOUBLE,
    SpEd_56366_GradesTKTO3_CB               DOUBLE,
    SpEd_56366_Grades4TO6_CB                DOUBLE,
    SpEd_56366_Grades7TO8_CB                DOUBLE,
    SpEd_56366_Grades9TO12_CB               DOUBLE,
    SpEd_56366_Total_CB                     DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3           DOUBLE,
    ExtYearSpEd_56366_Grades4TO6            DOUBLE,
    ExtYearSpEd_56366_Grades7TO8            DOUBLE,
    ExtYearSpEd_56366_Grades9TO12           DOUBLE,
    ExtYearSpEd_56366_Total                 DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3_CB        DOUBLE,
    ExtYearSpEd_56366_Grades4TO6_CB         DOUBLE,
    ExtYearSpEd_56366_Grades7TO8_CB         DOUBLE,
    ExtYearSpEd_56366_Grades9TO12_CB        DOUBLE,
    ExtYearSpEd_56366_Total_CB              DOUBLE,
    ADATotal_GradesTKTO3                    DOUBLE,
    ADATotal_Grades4TO6                     DOUBLE,
    ADATotal_Grades7TO8                     DOUBLE,
    ADATotal_Grades9TO12                    DOUBLE,
    ADATotal_Total                          DOUBLE,
    ADATotal_GradesTKTO3_CB                 DOUBLE,
    ADATotal_Grades4TO6_CB                  DOUBLE,
    ADATotal_Grades7TO8_CB                  DOUBLE,
    ADATotal_Grades9TO12_CB                 DOUBLE,
    ADATotal_Total_CB                       DOUBLE,
    CERT_KEY                                INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID)
);

-- The summary views the per-program summary reports read. Each joins the
-- LEA directory on the row's own fiscal year, so an LEA with directory rows of
-- several years shows its data once.
--
-- ATT_SD_Summary: the district attendance screen's rows, one per district,
-- with the summary's value columns: "ELEM_" the grades TK to 8, "HIGH_" the
-- grades 9 to 12, the bare stem the line's total. The screen keeps its regular
-- ADA by grade span (TK-3, 4-6, 7-8, 9-12); lines the screen does not have are
-- NULL.
CREATE VIEW ATT_SD_Summary AS
SELECT
    k.COUNTY_ID AS county_id,
    k.COUNTY_NAME AS county_name,
    k.SCHOOL_DISTRICT_ID AS school_district_id,
    k.SCHOOL_DISTRICT_NAME AS school_district_name,
    a.FISCAL_YEAR AS fiscal_year,
    a.PERIOD_ID AS period_id,
    a.RegularADA_GradesTKTO3 AS ELEM_REGSCHL_GRADE1TO3,
    0 AS HIGH_REGSCHL_GRADE1TO3,
    a.RegularADA_GradesTKTO3 AS REGSCHL_GRADE1TO3,
    a.RegularADA_Grades4TO6 AS ELEM_REGSCHL_GRADE4TO6,
    0 AS HIGH_REGSCHL_GRADE4TO6,
    a.RegularADA_Grades4TO6 AS REGSCHL_GRADE4TO6,
    a.RegularADA_Grades7TO8 AS ELEM_REGSCHL_GRADE7TO8,
    0 AS HIGH_REGSCHL_GRADE7TO8,
    a.RegularADA_Grades7TO8 AS REGSCHL_GRADE7TO8,
    0 AS ELEM_REGSCHL_GRADE9TO12,
    a.RegularADA_Grades9TO12 AS HIGH_REGSCHL_GRADE9TO12,
    a.RegularADA_Grades9TO12 AS REGSCHL_GRADE9TO12,
    a.ADA_Continuation_GradesTKTO3 + a.ADA_Continuation_Grades4TO6 + a.ADA_Continuation_Grades7TO8 AS ELEM_REGSCHL_CONT,
    a.ADA_Continuation_Grades9TO12 AS HIGH_REGSCHL_CONT,
    a.ADA_Continuation_Total AS REGSCHL_CONT,
    a.ADA_Opportunity_GradesTKTO3 + a.ADA_Opportunity_Grades4TO6 + a.ADA_Opportunity_Grades7TO8 AS ELEM_REGSCHL_OPP,
    a.ADA_Opportunity_Grades9TO12 AS HIGH_REGSCHL_OPP,
    a.ADA_Opportunity_Total AS REGSCHL_OPP,
    a.SpEd_56366_GradesTKTO3 + a.SpEd_56366_Grades4TO6 + a.SpEd_56366_Grades7TO8 AS ELEM_SP_EDU_NONPUB_56366,
    a.SpEd_56366_Grades9TO12 AS HIGH_SP_EDU_NONPUB_56366,
    a.SpEd_56366_Total AS SP_EDU_NONPUB_56366,
    a.CommDaySchool_GradesTKTO3 + a.CommDaySchool_Grades4TO6 + a.CommDaySchool_Grades7TO8 AS ELEM_COMM_DAYSCHL_Other,
    a.CommDaySchool_Grades9TO12 AS HIGH_COMM_DAYSCHL_Other,
    a.CommDaySchool_Total AS COMM_DAYSCHL_Other,
    a.ExtYearSpEd_GradesTKTO3 + a.ExtYearSpEd_Grades4TO6 + a.ExtYearSpEd_Grades7TO8 AS ELEM_EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_Grades9TO12 AS HIGH_EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_Total AS EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_56366_GradesTKTO3 + a.ExtYearSpEd_56366_Grades4TO6 + a.ExtYearSpEd_56366_Grades7TO8 AS ELEM_EXT_YEAR_NONPUB_56366,
    a.ExtYearSpEd_56366_Grades9TO12 AS HIGH_EXT_YEAR_NONPUB_56366,
    a.ExtYearSpEd_56366_Total AS EXT_YEAR_NONPUB_56366,
    a.ADATotal_GradesTKTO3 + a.ADATotal_Grades4TO6 + a.ADATotal_Grades7TO8 AS ELEM_ADA_TOT,
    a.ADATotal_Grades9TO12 AS HIGH_ADA_TOT,
    a.ADATotal_Total AS ADA_TOT,
    a.ADA_IndStudy_GradesTKTO3 + a.ADA_IndStudy_Grades4TO6 + a.ADA_IndStudy_Grades7TO8 AS ELEM_ADA_IND_STUDY,
    a.ADA_IndStudy_Grades9TO12 AS HIGH_ADA_IND_STUDY,
    a.ADA_IndStudy_Total AS ADA_IND_STUDY,
    a.ADA_NEIndStudy_GradesTKTO3 + a.ADA_NEIndStudy_Grades4TO6 + a.ADA_NEIndStudy_Grades7TO8 AS ELEM_ADA_NE_IND_STUDY,
    a.ADA_NEIndStudy_Grades9TO12 AS HIGH_ADA_NE_IND_STUDY,
    a.ADA_NEIndStudy_Total AS ADA_NE_IND_STUDY,
    NULL AS ELEM_REGSCHL_KINDER,
    NULL AS HIGH_REGSCHL_KINDER,
    NULL AS REGSCHL_KINDER,
    NULL AS ELEM_REGSCHL_HOME,
    NULL AS HIGH_REGSCHL_HOME,
    NULL AS REGSCHL_HOME,
    NULL AS ELEM_SP_EDU_SP_DAY_CLASS,
    NULL AS HIGH_SP_EDU_SP_DAY_CLASS,
    NULL AS SP_EDU_SP_DAY_CLASS,
    NULL AS ELEM_SP_EDU_NONPUB_56836,
    NULL AS HIGH_SP_EDU_NONPUB_56836,
    NULL AS SP_EDU_NONPUB_56836,
    NULL AS ELEM_COMM_DAYSCHL_MandExp,
    NULL AS HIGH_COMM_DAYSCHL_MandExp,
    NULL AS COMM_DAYSCHL_MandExp,
    NULL AS ELEM_EXT_YEAR_NONPUB_56836,
    NULL AS HIGH_EXT_YEAR_NONPUB_56836,
    NULL AS EXT_YEAR_NONPUB_56836,
    NULL AS ELEM_ADULT_EDU_CORRECTIONAL,
    NULL AS HIGH_ADULT_EDU_CORRECTIONAL,
    NULL AS ADULT_EDU_CORRECTIONAL,
    a.ADA_TransK_GradesTKTO3 + a.ADA_TransK_Grades4TO6 + a.ADA_TransK_Grades7TO8 AS ADAForTransKElementary,
    a.ADA_TransK_Grades9TO12 AS ADAForTransKHigh,
    a.ADA_TransK_Total AS ADAForTransK
FROM ATT_SD a
INNER JOIN KIV_LEAS k
    ON k.FISCAL_YEAR = a.FISCAL_YEAR AND k.COUNTY_ID = a.COUNTY_ID
    AND k.SCHOOL_DISTRICT_ID = a.SCHOOL_DISTRICT_ID AND k.SCHOOL_ID = 0
WHERE a.SCHOOL_ID = 0;

-- Reference data of a fresh installation: the reporting period, the two
-- run-time components and the prior-year correction reasons.

-- A fresh installation starts in P-2.
INSERT INTO ReportPeriod (PeriodID) VALUES ('2');

INSERT INTO ComponentType (ComponentTypeID, ComponentTypeName) VALUES
    (1, 'Validate'),
    (2, 'Calculate');

-- Ruleforge validates and Sumforge calculates in every period of 2017.
INSERT INTO ComponentConfiguration (ComponentTypeID, ComponentName, Fiscal_Year, Period_ID) VALUES
    (1, 'Ruleforge', 2017, 1),
    (1, 'Ruleforge', 2017, 2),
    (1, 'Ruleforge', 2017, 3),
    (2, 'Sumforge', 2017, 1),
    (2, 'Sumforge', 2017, 2),
    (2, 'Sumforge', 2017, 3);

-- Code 0 is "no reason" and is never offered in the reason list.
INSERT INTO PY_CORRECTION_REASON (PY_REASON_CODE, PY_REASON_DESC) VALUES
    (0, 'None'),
    (1, 'Data entry error'),
    (2, 'Audit finding'),
    (3, 'Revised attendance records'),
    (4, 'Change in LEA status'),
    (5, 'Other');

-- The entry screens of the forms catalogue. Quoted display names are matched
-- back to form numbers by the export screen's program tree, so they must stay
-- exactly as they are.
--
-- Applicability: district screens have SCHD 'Y', county office screens COE
-- 'Y' (category 'A' attendance, 'T' tax), charter screens category 'CA' with
-- CHARTER 'Y' for charter schools chartered by a district and COE 'Y' for
-- those of a county office (every charter screen is on the county office's
-- list), SELPA screens SELPA 'Y' with category 'S'.
INSERT INTO OZR_MULV_FORMS
    (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1,
     CATEGORY, REPORTING_PERIOD, OrderNo, program_type,
     COE, SCHD, CHARTER, SELPA, FY_2017, SELECTED)
VALUES
    -- School districts
    (21, 'ATT_SD', 'Attendance School District',
        'School District Report of Average Daily Attendance',
        'A', 'P-1, P-2, Annual', 10, '3', 'N', 'Y', 'N', 'N', 'Y', 'No'),
    (25, 'ATT_SD_SUPP', 'Attendance Supplement School District',
        'School District Supplemental Report of Average Daily Attendance',
        'A', 'P-1, P-2, Annual', 20, '3', 'N', 'Y', 'N', 'N', 'Y', 'No'),
    (22, 'ATT_SD_BS', 'Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil Transfer',
        'Basic Aid School District Report of Choice and Court-Ordered Voluntary Pupil Transfer ADA',
        'A', 'P-1, P-2, Annual', 30, '3', 'N', 'Y', 'N', 'N', 'Y', 'No'),
    (519, 'ATT_SD_BAOE', 'Attendance Basic Aid Open Enrollment',
        'Basic Aid School District Report of Open Enrollment ADA',
        'A', 'P-1, P-2, Annual', 40, '3', 'N', 'Y', 'N', 'N', 'Y', 'No'),
    (24, 'BRL_SD_CSP_NEW', 'Class Size Penalties',
        'School District Report of Class Size Penalties',
        'A', 'P-2', 50, '3', 'N', 'Y', 'N', 'N', 'Y', 'No'),
    (110, 'ADATRANSFER', 'County Served District Funded ADA Transfer Selection',
        'County Served District Funded ADA Transfer Selection',
        'A', 'P-1', 60, '3', 'N', 'Y', 'N', 'N', 'Y', 'No'),
    (115, 'NSS', 'Necessary Small School',
        'Necessary Small School',
        'A', 'P-1, P-2, Annual', 70, '3', 'N', 'Y', 'N', 'N', 'Y', 'No'),
    (510, 'AICF', 'Adults in Correctional Facilities',
        'Report of Adults in Correctional Facilities ADA',
        'A', 'P-1, P-2, Annual', 80, '3', 'Y', 'Y', 'N', 'N', 'Y', 'No'),
    (500, 'MIGRANTCERT', 'Annual Migrant ADA Increase',
        'Annual Migrant ADA Increase Certification',
        'A', 'Annual', 90, '3', 'N', 'Y', 'N', 'N', 'Y', 'No'),
    (92, 'SDTOLVERNDATAAUDITADJ', 'School District Audit Adjustments to TOLVERN Data',
        'School District Audit Adjustments to TOLVERN Data',
        'A', 'Annual', 100, '3', 'N', 'Y', 'N', 'N', 'Y', 'No'),

    -- County offices: attendance
    (26, 'ATTCOE', 'Attendance COE',
        'County Office of Zerirovad Report of Average Daily Attendance',
        'A', 'P-1, P-2, Annual', 110, '2', 'Y', 'N', 'N', 'N', 'Y', 'No'),
    (23, 'ATTCOEDISTFUNDADA', 'Attendance District Funded County Programs',
        'Report of District Funded County Program ADA',
        'A', 'P-1, P-2, Annual', 120, '2', 'Y', 'N', 'N', 'N', 'Y', 'No'),
    (88, 'SELPAADAALLOC', 'SELPA ADA Allocation',
        'Special Zerirovad ADA Allocation by SELPA',
        'A', 'P-1, P-2, Annual', 130, '2', 'Y', 'N', 'N', 'N', 'Y', 'No'),
    (91, 'FOSTERYOUTHNSHS', 'Foster Youth Necessary Small High School',
        'Foster Youth Necessary Small High School',
        'A', 'P-1, P-2, Annual', 140, '2', 'Y', 'N', 'N', 'N', 'Y', 'No'),
    (517, 'COUNTYTOLVERNDATAADJ', 'COE Adjustments to TOLVERN Data',
        'County Office of Zerirovad Adjustments to TOLVERN Data',
        'A', 'P-1, P-2, Annual', 150, '2', 'Y', 'N', 'N', 'N', 'Y', 'No'),
    (515, 'COUNTYTOLVERNDATAAUDITADJ', 'COE Audit Adjustments to TOLVERN Data',
        'County Office of Zerirovad Audit Adjustments to TOLVERN Data',
        'A', 'Annual', 160, '2', 'Y', 'N', 'N', 'N', 'Y', 'No'),

    -- County offices and auditors: taxes
    (29, 'TAX', 'Taxes',
        'Report of Property Taxes',
        'T', 'P-1, P-2, Annual', 210, '2', 'Y', 'N', 'N', 'N', 'Y', 'No'),
    (30, 'TAXMISC', 'Miscellaneous Funds',
        'Report of Miscellaneous Funds',
        'T', 'P-1, P-2, Annual', 220, '2', 'Y', 'N', 'N', 'N', 'Y', 'No'),
    (89, 'SPEDTAXALLOC', 'Special Zerirovad Tax Allocation',
        'Special Zerirovad Property Tax Allocation',
        'T', 'P-1, P-2, Annual', 230, '2', 'Y', 'N', 'N', 'N', 'Y', 'No'),

    -- Charter schools
    (51, 'CHARTERSTATUS', 'Charter Status',
        'Charter School Status',
        'CA', 'P-1, P-2, Annual', 310, '4', 'Y', 'N', 'Y', 'N', 'Y', 'No'),
    (507, 'ATTCS', 'Attendance Charter School',
        'Charter School Report of Average Daily Attendance',
        'CA', 'P-1, P-2, Annual', 320, '4', 'Y', 'N', 'Y', 'N', 'Y', 'No'),
    (41, 'ATTCSACD', 'Attendance Charter School - All Charter District',
        'All Charter District Report of Average Daily Attendance',
        'CA', 'P-1, P-2, Annual', 330, '4', 'Y', 'N', 'Y', 'N', 'Y', 'No'),
    (512, 'ATTCSFUNDADA', 'Attendance Charter Funded County Programs',
        'Charter School Report of Funded County Program ADA',
        'CA', 'P-1, P-2, Annual', 340, '4', 'Y', 'N', 'N', 'N', 'Y', 'No'),
    (511, 'ATTCOECS', 'Attendance COE Charter School',
        'County Office of Zerirovad Charter School Report of Average Daily Attendance',
        'CA', 'P-1, P-2, Annual', 350, '4', 'Y', 'N', 'N', 'N', 'Y', 'No'),
    (50, 'CS_BA', 'Basic Aid Supplement Charter School',
        'Basic Aid Supplement Charter School',
        'CA', 'P-1, P-2, Annual', 360, '4', 'Y', 'N', 'Y', 'N', 'Y', 'No'),
    (516, 'CHARTERTOLVERNDATAADJ', 'Charter School Adjustments to TOLVERN Data',
        'Charter School Adjustments to TOLVERN Data',
        'CA', 'P-1, P-2, Annual', 370, '4', 'Y', 'N', 'N', 'N', 'Y', 'No'),
    (513, 'CHARTERTOLVERNDATAAUDITADJ', 'Charter School Audit Adjustments to TOLVERN Data',
        'Charter School Audit Adjustments to TOLVERN Data',
        'CA', 'Annual', 380, '4', 'Y', 'N', 'Y', 'N', 'Y', 'No'),
    (514, 'CHARTERPHYSICALLOCATION', 'Charter School Physical Location',
        'Charter School Physical Location',
        'CA', 'P-1', 390, '4', 'Y', 'N', 'Y', 'N', 'Y', 'No'),
    -- The block-grant screen is kept for earlier years and is not in use in 2017.
    (45, 'ATT_CS_BG_U', 'Attendance Charter School Block Grant',
        'Charter School Block Grant Report of Average Daily Attendance',
        'CA', 'P-1, P-2, Annual', 400, '4', 'Y', 'N', 'Y', 'N', 'N', 'No'),

    -- SELPAs
    (100, 'SECOSTPOOL', 'Extraordinary Cost Pool',
        'Special Zerirovad Extraordinary Cost Pool Claim',
        'S', 'Annual', 510, '5', 'N', 'N', 'N', 'Y', 'Y', 'No'),
    (102, 'INFANTFUNDING', 'Infant Funding',
        'SELPA Infant Funding Ages 0-2',
        'S', 'P-1, P-2, Annual', 520, '5', 'N', 'N', 'N', 'Y', 'Y', 'No'),
    (502, 'SELPAMENTALHEALTH', 'SELPA Mental Health',
        'Extraordinary Cost Pool for Mental Health Services',
        'S', 'Annual', 530, '5', 'N', 'N', 'N', 'Y', 'Y', 'No');

-- A small, invented LEA directory for fiscal year 2017: two counties, each
-- with its county office, districts of every grade span, a SELPA, charter
-- schools and other schools, plus one ROC/P. County offices carry district
-- codes beginning with 10, as the tax screen and the district lists expect.
-- Every flag not set below keeps its default, 0.

INSERT INTO KIV_LEAS
    (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,
     COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME,
     LEA_TYPE, STAT_TYPE, DISTRICT_TYPE, SCHL_TYPE, LOWEST_GRADE, HIGHEST_GRADE,
     CHARTER_ID, CHARTER_TYPE, charter_no, CharterFundingType,
     SELPA_NAME, SELPA_AU_REGION, SELPA_DISTRICTREGION, AU_COUNTY, Rocp)
VALUES
    -- County 51, Marrowmere
    (2017, 51, 10512, 0, 'Marrowmere', 'Marrowmere County Office of Zerirovad', NULL,
     2, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, 69510),
    (2017, 51, 61010, 0, 'Marrowmere', 'Alder Creek Elementary School District', NULL,
     3, 'OPEN', 'ELEMENTARY', NULL, 0, 8, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, 69510),
    (2017, 51, 61020, 0, 'Marrowmere', 'Brightwater Elementary School District', NULL,
     3, 'OPEN', 'ELEMENTARY', NULL, 0, 6, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61030, 0, 'Marrowmere', 'Marrowmere Joint Union High School District', NULL,
     3, 'OPEN', 'HIGH', NULL, 9, 12, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, 69510),
    (2017, 51, 61040, 0, 'Marrowmere', 'Quarry Hill Unified School District', NULL,
     3, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, 69510),
    (2017, 51, 61050, 0, 'Marrowmere', 'Saltmarsh Unified School District', NULL,
     3, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    -- A district that no longer reports: never listed.
    (2017, 51, 61060, 0, 'Marrowmere', 'Old Mill Elementary School District', NULL,
     3, 'CLOSED', 'ELEMENTARY', NULL, 0, 8, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, 51, NULL),
    -- The SELPA, administered by Quarry Hill Unified.
    (2017, 51, 61040, 5199001, 'Marrowmere', 'Marrowmere Regional SELPA', NULL,
     5, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 69510, 0, 'Marrowmere', 'Marrowmere Regional Occupational Program', NULL,
     6, 'OPEN', NULL, NULL, 9, 12, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, 51, 69510),
    -- Charter schools, one of each kind the screens test.
    (2017, 51, 10512, 5130021, 'Marrowmere', 'Marrowmere County Office of Zerirovad', 'Marrowmere Community Charter',
     4, 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 6, 12, 'Y', 1, '0801', 'Direct funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61040, 5130031, 'Marrowmere', 'Quarry Hill Unified School District', 'Quarry Hill Discovery Charter',
     4, 'OPEN', 'UNIFIED', 'ELEMENTARY', 0, 8, 'Y', 4, '0802', 'Direct funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61010, 5130041, 'Marrowmere', 'Alder Creek Elementary School District', 'Alder Creek Arts Charter',
     4, 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 8, 'Y', 5, '0803', 'Locally funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61030, 5130051, 'Marrowmere', 'Marrowmere Joint Union High School District', 'Harbor Light Charter High',
     4, 'OPEN', 'HIGH', 'HIGH SCHOOL', 9, 12, 'Y', 7, '0804', 'Direct funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61050, 5130061, 'Marrowmere', 'Saltmarsh Unified School District', 'Saltmarsh Charter Academy',
     4, 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 0, 12, 'Y', 6, '0805', 'Direct funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61020, 5130071, 'Marrowmere', 'Brightwater Elementary School District', 'Brightwater Community Charter',
     4, 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 6, 'Y', 4, '0806', 'Locally funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    -- Schools that are not charter schools.
    (2017, 51, 61010, 5130101, 'Marrowmere', 'Alder Creek Elementary School District', 'Pinecrest Elementary',
     4, 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 8, 'N', NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61030, 5130111, 'Marrowmere', 'Marrowmere Joint Union High School District', 'Ridgeway Continuation High',
     4, 'OPEN', 'HIGH', 'CONTINUATION', 9, 12, 'N', NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61040, 5130121, 'Marrowmere', 'Quarry Hill Unified School District', 'Summit Ridge High',
     4, 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 9, 12, 'N', NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),

    -- County 52, Fenwick
    (2017, 52, 10520, 0, 'Fenwick', 'Fenwick County Office of Zerirovad', NULL,
     2, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 62010, 0, 'Fenwick', 'Fenwick Elementary School District', NULL,
     3, 'OPEN', 'ELEMENTARY', NULL, 0, 8, NULL, NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 62020, 0, 'Fenwick', 'Fenwick Union High School District', NULL,
     3, 'OPEN', 'HIGH', NULL, 9, 12, NULL, NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 62030, 0, 'Fenwick', 'Oxbow Unified School District', NULL,
     3, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    -- A district of county 52 that belongs to the SELPA of county 51, and whose
    -- grade span is not recorded (read as 0 to 12).
    (2017, 52, 62040, 0, 'Fenwick', 'Lantern Valley Elementary School District', NULL,
     3, 'OPEN', 'ELEMENTARY', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 52, 62030, 5299001, 'Fenwick', 'Fenwick County SELPA', NULL,
     5, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 10520, 5230021, 'Fenwick', 'Fenwick County Office of Zerirovad', 'Fenwick County Community Charter',
     4, 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 7, 12, 'Y', 1, '0901', 'Direct funded',
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 62030, 5230011, 'Fenwick', 'Oxbow Unified School District', 'Oxbow Charter Academy',
     4, 'OPEN', 'UNIFIED', 'ELEMENTARY', 0, 8, 'Y', 4, '0902', 'Direct funded',
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 62020, 5230101, 'Fenwick', 'Fenwick Union High School District', 'Cedar Flat High',
     4, 'OPEN', 'HIGH', 'HIGH SCHOOL', 9, 12, 'N', NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),

    -- The row of the year before, so that lookups which forget the fiscal year
    -- show up twice.
    (2016, 51, 61010, 0, 'Marrowmere', 'Alder Creek Elementary School District', NULL,
     3, 'OPEN', 'ELEMENTARY', NULL, 0, 8, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, 69510);

-- The ROC/P's own kind and size.
UPDATE KIV_LEAS SET Rocp_Type = 1, Rocp_Small = 1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 69510 AND SCHOOL_ID = 0;

-- County offices.
UPDATE KIV_LEAS SET AICFParticipant = -1, FosterYouthParticipant = -1, selpaTax = -1,
       selpaada = -1, ApprenticeProgram = -1, ROCPParticipation = -1,
       AdultEdParticipation = -1, TaxDistrictSupplement = -1, AllocationProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 10512 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET selpaTax = -1, AllocationProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 10520 AND SCHOOL_ID = 0;

-- Districts.
UPDATE KIV_LEAS SET SMALL_DISTRICT = -1, EXCEPTION_SD_2501 = -1, EXCEPTION_ATT_SUPP_LIST = -1,
       ROCPParticipation = -1, AdultEdCOEParticipation = -1, AllocationProgram = -1
 WHERE FISCAL_YEAR IN (2016, 2017) AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET IS_BASIC_AID = -1, is_basic_aid_CHOICE = 2, is_basic_aid_OE = -1,
       EXCEPTION_ATT_SUPP = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61020 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET EXCEPTION_COURTORDER = -1, EXCEPTION_ATT_SUPP_LIST = -1, AICFParticipant = -1,
       AdultEdParticipation = -1, ROCPParticipation = -1, AllocationProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61030 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET EXCEPTION_ATT_SUPP_LIST = -1, EXCEPTION_COURTORDER = -1, TaxDistrictSupplement = -1,
       AllocationProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET AllCharterDistrict = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61050 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET MigrantPopulation = -1, AdultEdCOEParticipation = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 62010 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET AICFParticipant = -1, EXCEPTION_ATT_SUPP = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 62030 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET SMALL_DISTRICT = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 62040 AND SCHOOL_ID = 0;

-- SELPAs.
UPDATE KIV_LEAS SET NSSelpa = -1, InfantProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 5199001;
UPDATE KIV_LEAS SET InfantProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 62030 AND SCHOOL_ID = 5299001;

-- Charter schools: their own district is the one they may not name as a
-- district of residence; Brightwater's basic aid supplement is entered by
-- its district.
UPDATE KIV_LEAS SET DeniedLEA = SCHOOL_DISTRICT_ID
 WHERE FISCAL_YEAR = 2017 AND LEA_TYPE = 4 AND CHARTER_ID = 'Y';
UPDATE KIV_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61020 AND SCHOOL_ID = 5130071;

-- Necessary small schools and the foster youth small high school.
UPDATE KIV_LEAS SET IsNSS = -1, NssSchoolType = 'ELEMENTARY'
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 5130101;
UPDATE KIV_LEAS SET IsNSS = -1, NssSchoolType = 'HIGH SCHOOL', IsFosterYouthSchool = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 5130121;
UPDATE KIV_LEAS SET IsNSS = -1, NssSchoolType = 'HIGH SCHOOL'
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 62020 AND SCHOOL_ID = 5230101;

-- A small, invented provider directory and the tax row sources of the demo
-- counties: schools of the home state (NQ), one out of state and one without
-- a state; an agency; two licensed institutions; one user-added row.

INSERT INTO KivNps (NpsCode, NpsName, NpsAddress, NpsCity, NpsState, NpsZip, UserAdded) VALUES
    ('NPS-1001', 'Bayleaf Learning Center', '12 Harbor Road', 'Marrowmere', 'NQ', '95101', 0),
    ('NPS-1002', 'Cobalt Ridge School', '400 Ridge Lane', 'Fenwick', 'NQ', '95201', 0),
    ('NPS-2001', 'Lakeshore Academy', '9 Shore Drive', 'Far Harbor', 'OR', '97001', 0),
    ('NPS-3001', 'Willow Bend School', NULL, NULL, NULL, NULL, 0),
    ('NPS-9001', 'Greenway Day School', '77 Mill Street', 'Marrowmere', 'NQ', '95102', -1);

INSERT INTO KivNpa (NpaCode, NpaName, UserAdded) VALUES
    ('NPA-501', 'Harborview Therapy Services', 0),
    ('NPA-502', 'Northstar Speech Agency', 0);

INSERT INTO KivLci (LciLicenseNumber, LciName, LciAddress, LciCity, LciState, LciZip, UserAdded) VALUES
    ('LCI-7001', 'Cedar House Group Home', '5 Cedar Court', 'Marrowmere', 'NQ', '95103', 0),
    ('LCI-7002', 'Riverside Youth Home', '18 River Way', 'Fenwick', 'NQ', '95202', 0);

-- Marrowmere's county office disburses taxes to Fenwick and Greywater at P-1
-- and P-2 and receives Fenwick's at the Annual period; Fenwick districts pay
-- district taxes located in Marrowmere.
INSERT INTO taxcoe (county_id, loc_county_id, county_name) VALUES
    (51, 52, 'Fenwick'), (51, 53, 'Greywater');
INSERT INTO taxcoe1 (county_id, loc_county_id, county_name) VALUES
    (52, 51, 'Fenwick');
INSERT INTO taxsd2 (county_id, loc_county_id, county_name) VALUES
    (52, 51, 'Fenwick'), (51, 51, 'Marrowmere');
INSERT INTO taxsd (county_id, loc_county_id, SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME) VALUES
    (52, 51, 62010, 'Fenwick Elementary School District');

-- One invented contact per user group (2 county office, 3 school district,
-- 4 charter school, 5 SELPA, 7 county auditor), and a district contact of the
-- second county. Phone and fax hold the digits as typed into their masks.
INSERT INTO CONTACTS
    (id, CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, EMAIL, FISCAL_YEAR)
VALUES
    (1, 'Dana Whitfield',  2, 51, 10512, 0,       '5550140101', '5550140199', 'dwhitfield@marrowmere-coe.example', 2017),
    (2, 'Marcus Ocampo',   3, 51, 61040, 0,       '5550140202', '',           'mocampo@quarryhill.example',        2017),
    (3, 'Priya Raman',     4, 51, 61040, 5130031, '55501403031234', '5550140399', 'praman@discovery-charter.example', 2017),
    (4, 'Helen Stroud',    5, 51, 61040, 5199001, '5550140404', '5550140499', 'hstroud@marrowmere-selpa.example',  2017),
    (5, 'Tomas Lindqvist', 7, 51, 10512, 0,       '5550140505', '',           'tlindqvist@marrowmere-county.example', 2017),
    (6, 'Grace Ndiaye',    3, 52, 62030, 0,       '5550150606', '5550150699', 'gndiaye@oxbow.example',             2017);

-- LEAs and contacts whose special education is administered from another
-- county, so that logging on shows the facts of a SELPA administrative unit
-- elsewhere: a small county whose county office belongs to the Marrowmere
-- SELPA, and a contact of Lantern Valley, the Fenwick district that belongs
-- to it too.

INSERT INTO KIV_LEAS
    (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,
     COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME,
     LEA_TYPE, STAT_TYPE, DISTRICT_TYPE, SCHL_TYPE, LOWEST_GRADE, HIGHEST_GRADE,
     CHARTER_ID, CHARTER_TYPE, charter_no, CharterFundingType,
     SELPA_NAME, SELPA_AU_REGION, SELPA_DISTRICTREGION, AU_COUNTY, Rocp)
VALUES
    -- County 53, Greywater
    (2017, 53, 10530, 0, 'Greywater', 'Greywater County Office of Zerirovad', NULL,
     2, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL);

INSERT INTO CONTACTS
    (id, CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, EMAIL, FISCAL_YEAR)
VALUES
    (7, 'Owen Marchetti', 2, 53, 10530, 0, '5550160707', '5550160799', 'omarchetti@greywater-coe.example', 2017),
    (8, 'Iris Calloway',  3, 52, 62040, 0, '5550150808', '',           'icalloway@lanternvalley.example',  2017);

