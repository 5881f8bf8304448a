#pragma once

namespace entry {
struct PageDescription;
}

namespace screens::charter {

// The residence heading both charter allocation pages show above their lines:
// the captions "County of Residence" and "District of Residence", the county
// and district codes right-aligned and their names, as the labels the
// residence page fills (lblCountyID, lblDistrictID, lblCountyName,
// lblDistrictName). The pages place the district code a little apart.
void addAllocationResidenceHeading(entry::PageDescription& page, int districtIdLeft);

} // namespace screens::charter
