#include "app/recovery.h"

#include "core/picture/pictures.h"
#include "files/safety_backups.h"
#include "screen/cursor.h"
#include "screen/menu/bars.h"
#include "screen/view.h"
#include "screen/window/message_boxes.h"

namespace {

bool Swap_pictures()
{
    if (!Swap_main_and_spare()) return false;
    Swap_views();
    return true;
}

/// Only the main picture can be loaded into, so the spare one takes its place for a while.
/// It stays there if it is the only one with work to show.
int Replay_both_pictures()
{
    const bool main_has_backups = !List_safety_backups(Main_safety_backup_prefix).empty();
    int count = 0;
    if (!List_safety_backups(Spare_safety_backup_prefix).empty() && Swap_pictures()) {
        count = Replay_backup_list();
        if ((count > 0 && !main_has_backups) || !Swap_pictures()) return count;
    }
    return count + Replay_backup_list();
}

bool Restore_pictures()
{
    const Cursor_lifted lifted;
    if (Replay_both_pictures() == 0) return false;

    Follow_view_change();
    Redraw_in_main_palette();
    return true;
}

}  // namespace

Recovery Recover_previous_session()
{
    if (!Start_safety_backups()) {
        Show_text_message("Warning", "Safety backups (every minute) are\ndisabled because Quoril is running\n"
                                     "from a read-only device, or other\ninstances are running.");
        return Recovery::Backups_are_off;
    }
    if (!Restore_pictures()) return Recovery::Nothing_to_recover;

    Show_text_message("Images recovered", "Quoril has recovered images from\nlast session, before a crash or\n"
                                          "shutdown. Browse the history using\nthe Undo/Redo button, and when\n"
                                          "you find a state that you want to\nsave, use the 'Save as' button to\n"
                                          "save the image.\nSome backups can be present in\nthe spare page too.\n");
    return Recovery::Pictures_recovered;
}
