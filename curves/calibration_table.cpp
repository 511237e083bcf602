/*
 * Fills a calibration table from a text stream, record by record, and either returns it complete
 * or throws StopProgram. readCalibrationTable wraps readRecords so that a stream failure ends in
 * the same kind of stop as bad contents. The loop counts records from 1 because that number goes
 * into the messages.
 */
#include "curves/calibration_table.h"

#include <ios>

#include "ground/free_form_reader.h"
#include "ground/number_entry.h"
#include "ground/stop.h"

namespace {

CalibrationTable readRecords(std::istream& in, const std::string& fileName)
{
    CalibrationTable table;
    FreeFormReader reader(in);
    for (int record = 1; record <= calibrationRows; ++record) {
        // Record 201 goes to rows[200], which at() gives for band 3, percent 1.
        auto& row = table.rows[static_cast<std::size_t>(record - 1)];
        for (std::size_t i = 0; i < row.size(); ++i) {
            std::string token;
            // The end of input is told apart from a bad entry, so a file of 599 records is
            // reported as ending at record 600.
            const auto status = reader.next(token);
            if (status == FreeFormReader::Status::endOfInput)
                throw StopProgram("Calibration file " + fileName + " ends at record " + std::to_string(record) +
                                  " of " + std::to_string(calibrationRows) + "; the program stops.");
            if (status != FreeFormReader::Status::value || !parseReal(token, row[i]))
                throw StopProgram("Calibration file " + fileName + ": record " + std::to_string(record) +
                                  " holds an entry that is not a number; the program stops.");
        }
        reader.finishLine();  // the next record begins on the next line
    }
    return table;
}

}  // namespace

CalibrationTable readCalibrationTable(std::istream& in, const std::string& fileName)
{
    // A file that opens but cannot be read (a folder given for the file).
    try {
        return readRecords(in, fileName);
    } catch (const std::ios_base::failure&) {
        throw StopProgram("Calibration file " + fileName + " cannot be read; the program stops.");
    }
}
