// The sample application's scenes: each builds on the database and the
// loaded libraries, lets the scripted user work, and tells what the user
// did and was shown, in order, and any check that failed.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace rt::ui {
class ScriptedUser;
}

namespace demo {

// One scene's account: the user's steps and what the windows showed, with
// the scene's own remarks in between, and the checks that failed.
class Story {
 public:
  Story(std::ostream& out, rt::ui::ScriptedUser& user) : out_(out), user_(user) {}

  // Prints what the user did and was shown since the last call.
  void Flush();
  // Prints one remark of the scene's own, after what came before it.
  void Tell(const std::string& line);
  // Says which check failed and what was found instead; answers `ok`.
  bool Check(bool ok, const std::string& expected, const std::string& found);
  bool failed() const { return failed_; }

 private:
  std::ostream& out_;
  rt::ui::ScriptedUser& user_;
  size_t told_ = 0;        // transcript lines printed
  size_t boxes_told_ = 0;  // message boxes printed
  size_t popups_told_ = 0;
  bool failed_ = false;
};

// Opens `window` for the user's steps and runs the event loop until the
// user is done; false (and said why) when the window did not open, a step
// could not be carried out or a script raised a runtime error.
bool RunWindow(Story& story, rt::ui::ScriptedUser& user, const char* window);

// The files the scenes wrote, in order.
void Wrote(const std::filesystem::path& file);
const std::vector<std::filesystem::path>& WrittenFiles();

// The vehicle list: a grid of the database's vehicles, a note dialog and a
// message box.
bool RunVehicleScene(std::ostream& out);
// A model column given a drop-down at run time and a model chosen through
// the code-selection dialog, saved to the database and read back from it on
// a connection of its own.
bool RunSelectCodeScene(std::ostream& out);
// The grid tools on the vehicle list: sorted, a column hidden, the price
// figures, a filter, and the employee's column layout saved and read back.
bool RunGridToolsScene(std::ostream& out);
// An employee logs in; the main menu is enabled from the rights tables and
// its report items come from the program table.
bool RunLoginScene(std::ostream& out);
// The customer list: a name found, phone numbers replaced, and a saved
// filter written to the profile file in `folder`, read back and applied.
bool RunSearchScene(std::ostream& out, const std::filesystem::path& folder);
// The vehicle tree from the sample database, expanded and printed into
// `folder`, under a button bar whose save button the user presses.
bool RunTreeScene(std::ostream& out, const std::filesystem::path& folder);
// A two-page document built through the automation object and written as
// .docx into `folder`.
bool RunWordScene(std::ostream& out, const std::filesystem::path& folder);
// The Word exporter: the vehicles report with each vehicle's service
// visits nested, rebuilt page by page; the customers' address labels as one
// picture; the customer list as a table. The documents go into `folder`.
bool RunWordExportScene(std::ostream& out, const std::filesystem::path& folder);
// Province and city drop-downs linked, and a drop-down that completes as the
// user types.
bool RunLinkageScene(std::ostream& out);
// A drawn toolbar: captions, a separator, a disabled button, the pointer
// resting on one button and another pressed; then a toolbar mirrored from a
// menu through an image strip, a report picked from its drop-down item and
// a splitter dragged between two grids. The surfaces are saved as
// toolbar.png and toolbar_menu.png in `folder`.
bool RunToolbarScene(std::ostream& out, const std::filesystem::path& folder);
// An appointment reminder sent through a fake SMS gateway that the scene
// starts on the loopback address: the balance asked for, the reminder sent
// and the balance asked for again.
bool RunSmsScene(std::ostream& out);
// The service visits: a visit date picked on the drop-down calendar under
// its grid cell, a booking date and time on the drop-down calendar with
// clock, and the analog clock drawn at 10:10:30 and saved as clock.png in
// `folder`.
bool RunCalendarScene(std::ostream& out, const std::filesystem::path& folder);

// The vehicle list exported in every type through the grid's popup menu
// and the export dialog, into `folder` (mapped as drive E:).
bool RunExportScene(std::ostream& out, const std::filesystem::path& folder);

}  // namespace demo
