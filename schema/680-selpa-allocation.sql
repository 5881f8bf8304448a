-- The county's SELPA allocation tables: one row per SELPA administrative
-- unit of the county for the LEA that keeps the screen, fiscal year and
-- period. SCHOOL_ID holds the unit's school id and RES_SCHOOL_DISTRICT_ID its
-- district id (there is no county of residence); ResSchoolDistName is the
-- unit's SELPA name, copied from the LEA directory when the row is created.
-- SpEdTaxAlloc: the percentage of the county's special education tax
-- allocated to the unit. SelpaADAAlloc: the county office's attendance COE
-- ADA and district-funded county programs ADA (copied from its attendance
-- tables), the part of each allocated to the unit and their total.
-- Certificate keys are built over the columns in this order; the primary
-- key's order is the order rows enter the screen's group number.
CREATE TABLE SpEdTaxAlloc (
    FISCAL_YEAR                INTEGER NOT NULL,
    PERIOD_ID                  INTEGER NOT NULL,
    COUNTY_ID                  INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID         INTEGER NOT NULL,
    SCHOOL_ID                  INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID     INTEGER NOT NULL,
    ResSchoolDistName          TEXT(100) COLLATE NOCASE,
    TaxPer                     DOUBLE,
    CERT_KEY                   INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_SCHOOL_DISTRICT_ID)
);

CREATE TABLE SelpaADAAlloc (
    FISCAL_YEAR                INTEGER NOT NULL,
    PERIOD_ID                  INTEGER NOT NULL,
    COUNTY_ID                  INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID         INTEGER NOT NULL,
    SCHOOL_ID                  INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID     INTEGER NOT NULL,
    ResSchoolDistName          TEXT(100) COLLATE NOCASE,
    AttCOE                     DOUBLE,
    AttCoeDistFundADA          DOUBLE,
    AttCOEAllocated            DOUBLE,
    AttCoeDistFundADAAllocated DOUBLE,
    TotalAllocated             DOUBLE,
    CERT_KEY                   INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_SCHOOL_DISTRICT_ID)
);
