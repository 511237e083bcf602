// Cases as an official types them at the console, one answer a line, the
// first the Enter that leaves the title screen. Together they cover every
// kind of interruption in both formats: team-1's innings cut (once, several
// times, ended at the stop), team-2's innings cut before it starts (to some
// overs, to none) and team-2's innings stopped (play going on, ended at the
// stop, stopped at its last ball, penalty runs), with each kind of result.
export const tableCases = [
  { name: 'odi plain', overs: 50, lines: ['', '50', 'n', '262', 'n', 'n'] },
  { name: 'odi team-1 cut once', overs: 50, lines: ['', '50', 'y', '25,0', '3', '40,0', 'n', '190', '', 'n', 'n'] },
  { name: 'odi team-1 cut three times', overs: 50,
    lines: ['', '50', 'y', '10,2', '1', '46,0', 'y', '22,5', '3', '41,0', 'y', '33,0', '6', '36,3', 'n', '177', '', 'n', 'n'] },
  { name: 'odi team-1 ended at the stop', overs: 50, lines: ['', '45', 'y', '38,4', '7', '38,4', '199', '', 'n', 'n'] },
  { name: 'odi team-2 cut before its innings', overs: 50, lines: ['', '50', 'n', '260', 'y', '40', 'n'] },
  { name: 'odi team-2 ended at the stop', overs: 50,
    lines: ['', '50', 'n', '280', 'n', 'y', '30,2', '5', '30,2', '0', '150'] },
  { name: 'odi team-2 ended at the stop, a tie', overs: 50,
    lines: ['', '50', 'n', '280', 'n', 'y', '30,2', '5', '30,2', '0', '167'] },
  { name: 'odi team-2 two stops, play goes on', overs: 50,
    lines: ['', '50', 'n', '250', 'n', 'y', '20,0', '2', '40,0', '0', 'y', '30,0', '4', '35,0', '5', 'n'] },
  { name: 'odi team-2 stopped at its last ball', overs: 50,
    lines: ['', '50', 'n', '250', 'n', 'y', '20,0', '2', '40,0', '0', 'y', '40,0', '6', 'n', '200'] },
  { name: 'odi team-2 first stop at the last ball', overs: 50,
    lines: ['', '45', 'n', '230', 'n', 'y', '45,0', '7', '5', '229'] },
  { name: 'odi all three', overs: 50,
    lines: ['', '50', 'y', '30,0', '2', '44,0', 'n', '214', '', 'y', '40', 'y', '18,3', '3', '32,0', '10', 'y', '25,0', '5', '25,0', '5', '120'] },
  { name: 't20 plain', overs: 20, lines: ['', '20', 'n', '181', 'n', 'n'] },
  { name: 't20 team-1 cut twice', overs: 20, lines: ['', '20', 'y', '8,1', '2', '17,0', 'y', '12,0', '4', '14,0', 'n', '118', '', 'n', 'n'] },
  { name: 't20 team-1 ended at the stop', overs: 20, lines: ['', '20', 'y', '15,3', '7', '15,3', '120', '', 'n', 'n'] },
  { name: 't20 team-2 cut before, then stopped', overs: 20,
    lines: ['', '20', 'n', '170', 'y', '15', 'y', '10,0', '3', '12,0', '0', 'n'] },
  { name: 't20 team-2 given no overs', overs: 20, lines: ['', '20', 'n', '150', 'y', '0', 'n'] },
  { name: 't20 team-2 ended at the stop with penalty runs', overs: 20,
    lines: ['', '18', 'n', '160', 'n', 'y', '9,4', '3', '12,0', '5', 'y', '11,0', '4', '11,0', '5', '88'] },
];
