-- The infant funding parameters of fiscal year 2017 and the rates of the
-- Marrowmere Regional SELPA's members (its administrative unit is Quarry
-- Hill Unified, 51/61040, school 5199001), so that the SELPA's infant
-- funding allocations, the entitlement calculation and their reports find
-- the rows they read. Au_County is the county of the administrative unit.
INSERT INTO Param (Fiscal_Year, COLASDC, COLARSP, COLADIS, COLAAides, InfantProrationFactor)
VALUES (2017, 1250.00, 980.00, 640.00, 310.00, 0.985);

INSERT INTO LeaSelpaParams
    (County_Id, School_District_ID, Fiscal_Year, School_ID, SchoolDistrictName, Au_County, SELPA_AUREGION,
     SDCrate, RSPrate, DISrate, Aiderate, SSR, NSSSR, SSSR, InAllocSDC1, InAllocSDC2, InAllocRs, InAllocDIS)
VALUES
    (51, 10512, 2017, 0, 'Marrowmere County Office of Zerirovad', 51, '5101',
     52000.00, 41000.00, 28000.00, 16500.00, 0.10, 0.12, 0.15, 2, 1, 1, 1),
    (51, 61010, 2017, 0, 'Alder Creek Elementary School District', 51, '5101',
     51500.00, 40500.00, 27500.00, 16250.00, 0.10, 0.12, 0.15, 1, 1, 1, 0),
    (51, 61020, 2017, 0, 'Brightwater Elementary School District', 51, '5101',
     51500.00, 40500.00, 27500.00, 16250.00, 0.10, 0.12, 0.15, 1, 0, 1, 0),
    (51, 61030, 2017, 0, 'Marrowmere Joint Union High School District', 51, '5101',
     51800.00, 40800.00, 27800.00, 16400.00, 0.10, 0.12, 0.15, 0, 1, 0, 1),
    (51, 61040, 2017, 0, 'Quarry Hill Unified School District', 51, '5101',
     52200.00, 41200.00, 28200.00, 16600.00, 0.10, 0.12, 0.15, 2, 1, 1, 1),
    (51, 61050, 2017, 0, 'Saltmarsh Unified School District', 51, '5101',
     51900.00, 40900.00, 27900.00, 16450.00, 0.10, 0.12, 0.15, 1, 1, 0, 1),
    (53, 10530, 2017, 0, 'Greywater County Office of Zerirovad', 51, '5101',
     50500.00, 39500.00, 26500.00, 15750.00, 0.10, 0.12, 0.15, 1, 0, 0, 0),
    -- The SELPA's own row, which lets its infant funding screen open with the
    -- region's allocated units; it allocates none of its own.
    (51, 61040, 2017, 5199001, 'Marrowmere Regional SELPA', 51, '5101',
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
