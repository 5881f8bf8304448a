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
