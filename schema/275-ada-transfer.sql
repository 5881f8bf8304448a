-- The county offices a school district chooses to serve its district-funded
-- ADA: one row per district, fiscal year, period and chosen office (the
-- office's county and district ids and its name as the list showed it).
-- SelectedCOE is 1 for a chosen office; a row stored with another value is
-- kept and counted but never offered or changed by the transfer selection.
-- Certificate keys are built over the columns in this order.
CREATE TABLE ADATransfer (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL DEFAULT 0,
    SelectedCountyID                INTEGER NOT NULL,
    SelectedDistrictID              INTEGER NOT NULL,
    SelectedDName                   TEXT(50) COLLATE NOCASE,
    SelectedCOE                     INTEGER NOT NULL DEFAULT 0,
    CERT_KEY                        INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SelectedCountyID,
        SelectedDistrictID)
);
