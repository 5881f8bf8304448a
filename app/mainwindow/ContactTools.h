#pragma once

namespace app {

class frmMain;

// The Tools menu's contact items: the logged-on user's own contact record
// and the contact that the highlighted LEA's certified data file carried.
// Both refuse while the highlighted LEA lies in another county than the
// logged-on user's ("Keep your Highlighted County to Logon County and try
// again.").
class ContactTools {
public:
    explicit ContactTools(frmMain& window);

    void userInformation();
    void contactInformation();

private:
    bool inLogonCounty();

    frmMain& m_window;
};

} // namespace app
