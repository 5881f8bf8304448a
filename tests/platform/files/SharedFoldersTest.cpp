#include "platform/files/SharedFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::files::mayWriteExisting;

struct stat statusOf(mode_t mode, uid_t owner)
{
    struct stat status {};
    status.st_mode = mode;
    status.st_uid = owner;
    return status;
}

TEST(SharedFolders, AnExistingFileOrPipeOfAnotherUserIsRefusedInAStickyFolderAGroupOrEveryoneMayWrite)
{
    // Made-up owners around the one running, so that the table holds for any user.
    const uid_t user = ::geteuid();
    const uid_t folderOwner = user + 1;
    const uid_t anotherUser = user + 2;
    const struct {
        mode_t folderMode;
        bool shared; // another user's file or pipe there is refused
    } folders[] = {
        {01770, true},  // sticky, the group writes
        {01775, true},
        {01730, true},
        {01777, true},  // sticky, everyone writes (/tmp)
        {02770, false}, // the group writes, not sticky
        {01755, false}, // sticky, only its owner writes
    };
    const struct {
        const char* name;
        mode_t type;
        bool guarded; // a kind the rule holds for
    } kinds[] = {
        {"file", S_IFREG, true},
        {"pipe", S_IFIFO, true},
        {"device", S_IFCHR, false},
    };
    const struct {
        const char* name;
        uid_t owner;
        bool another;
    } owners[] = {
        {"the user's own", user, false},
        {"the folder owner's", folderOwner, false},
        {"another user's", anotherUser, true},
    };
    for (const auto& folder : folders) {
        for (const auto& kind : kinds) {
            for (const auto& owner : owners) {
                SCOPED_TRACE(testing::Message() << owner.name << " " << kind.name << " in a folder of mode 0"
                                                << std::oct << folder.folderMode);
                const bool refused = folder.shared && kind.guarded && owner.another;
                EXPECT_EQ(mayWriteExisting(statusOf(S_IFDIR | folder.folderMode, folderOwner),
                              statusOf(kind.type | 0666, owner.owner)),
                    !refused);
            }
        }
    }
}

} // namespace
