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
