#pragma once

/// Sets the opacity and the method of the transparency effect. OK also switches it on.
void Open_transparency_menu();
