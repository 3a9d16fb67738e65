/*
 * Supplies the recording grid and the car object's source that the database tests share. Each
 * event the class binds adds a line to one journal, so the order of events across kinds can be
 * compared. The answers come from fields that a test sets beforehand, which lets it steer a
 * retrieve or update from outside.
 */
#include "tests/dw/db_fixture.h"

#include "core/library.h"

namespace rt::dw::testing {

namespace {
// Writes null as a word, so that the journal tells it apart from 0.
std::string N(const Long& v) { return v.IsNull() ? "null" : std::to_string(v.value()); }
}  // namespace

RT_DEFINE_CLASS(u_dw_dbrecorder, "datawindow") {
  c.Event("retrievestart", &u_dw_dbrecorder::retrievestart)
      .Event("retrieveend", &u_dw_dbrecorder::retrieveend)
      .Event("sqlpreview", &u_dw_dbrecorder::sqlpreview)
      .Event("dberror", &u_dw_dbrecorder::dberror)
      .Event("rowfocuschanged", &u_dw_dbrecorder::rowfocuschanged);
}

Long u_dw_dbrecorder::retrievestart() {
  journal.push_back("retrievestart");
  return start_answer;
}

Long u_dw_dbrecorder::retrieveend(Long rowcount) {
  journal.push_back("retrieveend " + N(rowcount));
  return 0;
}

Long u_dw_dbrecorder::sqlpreview(Long request, Long sqltype, String sqlsyntax, Long buffer, Long row) {
  journal.push_back("sqlpreview " + N(request) + " " + N(sqltype) + " " + N(buffer) + " " + N(row));
  statements.push_back(sqlsyntax.str());
  // Runs after the event is recorded and before the answer is read, so the callback can still
  // change preview_answer for this same event.
  if (during_preview) during_preview();
  return preview_answer;
}

Long u_dw_dbrecorder::dberror(Long sqldbcode, String sqlerrtext, String sqlsyntax, Long buffer, Long row) {
  journal.push_back("dberror " + N(sqldbcode) + " " + sqlerrtext.str() + " | " + sqlsyntax.str() + " | " + N(buffer) +
                    " " + N(row));
  return error_answer;
}

Long u_dw_dbrecorder::rowfocuschanged(Long currentrow) {
  journal.push_back("rowfocuschanged " + N(currentrow));
  return 0;
}

// The retrieve text is placed inside double quotes, so a quote within it must arrive already
// escaped. table_extra follows the closing quote, still inside the table's brackets, and so adds
// table properties.
std::string CarSource(std::string_view table_extra, std::string_view retrieve) {
  return R"src(release 9;
datawindow(units=0 processing=1 )
header(height=72 )
detail(height=84 )
table(column=(type=char(20) update=yes updatewhereclause=yes key=yes name=name dbname="car.name" )
 column=(type=decimal(2) update=yes updatewhereclause=yes name=price dbname="car.price" )
 column=(type=long update=yes updatewhereclause=yes name=qty dbname="car.qty" )
 column=(type=date update=yes updatewhereclause=yes name=sold dbname="car.sold" )
 column=(type=number update=yes updatewhereclause=no name=rate dbname="car.rate" )
 retrieve=")src" + std::string(retrieve) + "\" " + std::string(table_extra) + R"src( )
column(band=detail id=1 name=name tabsequence=10 x="0" y="0" width="100" height="20" )
column(band=detail id=2 name=price tabsequence=20 x="100" y="0" width="100" height="20" )
column(band=detail id=3 name=qty tabsequence=30 x="200" y="0" width="100" height="20" )
column(band=detail id=4 name=sold tabsequence=40 x="300" y="0" width="100" height="20" )
column(band=detail id=5 name=rate tabsequence=50 x="400" y="0" width="100" height="20" )
)src";
}

}  // namespace rt::dw::testing
