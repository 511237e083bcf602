// The case and outcome of karvo-case, as case.schema.json describes them.

/** Overs and balls as an official types them ("30,2"); only the total in balls counts. */
export interface Overs {
  overs: number;
  balls: number;
}

export interface Team1Stoppage {
  at: Overs;
  wickets: number;
  cutTo: Overs;
}

export interface Team2Stoppage {
  at: Overs;
  wickets: number;
  /** Not asked at the last ball of the overs in force. */
  cutTo?: Overs | null;
  /** Total penalty runs to team-1 so far while team-2 batted; after an earlier stoppage the total entered then stands. */
  penaltyRuns?: number | null;
}

export interface Case {
  format: 50 | 20;
  /** Whose matches the calibration is fitted on; the men's when absent or null. */
  players?: "men" | "women" | null;
  oversEach: number;
  team1Stoppages?: Team1Stoppage[] | null;
  team1Runs: number;
  /** Overs team-2 was given when play was cut before its innings. */
  team2Overs?: number | null;
  team2Stoppages?: Team2Stoppage[] | null;
  /** Team-2's score when play ended at its last stoppage. */
  team2Score?: number | null;
}

export interface Target {
  step: 'uninterrupted' | 'firstInnings' | 'betweenInnings' | 'chase';
  /** Null when the figure is beyond the programs' 32-bit arithmetic, which cuts it at a bound (shownInFull is then false). */
  runs: number | null;
  overs: Overs;
  balls: number;
  /** False where the programs' field is too narrow and shows asterisks. */
  shownInFull: boolean;
  /** For a chase target: the stoppage (from 0) it follows. */
  team2Stoppage?: number;
  /** The line the programs show the target on, exactly as they write it. */
  shown: string;
}

export type Result =
  | { tie: true; parScore: number | null; team2Score: number; shown: string }
  | { tie: false; parScore: number | null; team2Score: number; winner: 1 | 2; margin: number | null; shownInFull: boolean; shown: string };

export interface ParRow {
  balls: number;
  /** Par for 0 to 9 wickets lost; null where the figure is beyond the programs' 32-bit arithmetic. */
  par: (number | null)[];
}

export interface ParTable {
  fromBalls: number;
  toBalls: number;
  wicketNumbers: number[];
  rows: ParRow[];
}

export interface Outcome {
  targets: Target[];
  result: Result | null;
  /** Left out, with parBall and parOver, when computed with { parTables: false }. */
  parTables?: ParTable[];
  /** PARBALL as the programs write it ("" when never written). */
  parBall?: string;
  /** PAROVER likewise. */
  parOver?: string;
}

export interface CaseError {
  error: {
    /** The entry refused, e.g. "oversEach" or "team2Stoppages[1].cutTo"; "case" when the figures are too large to work with; "" for text that is not JSON or too large. */
    entry: string;
    reason: string;
    /** The programs' own complaint, when they have one. */
    consoleRule?: string;
    /** For text that is not JSON: where the fault is (from 1; the column in bytes). */
    line?: number;
    column?: number;
  };
}

export interface ComputeOptions {
  /** False leaves parTables, parBall and parOver out of the outcome. */
  parTables?: boolean;
}

/** The largest case taken, in bytes of its JSON text. */
export const largestCaseBytes: number;

/** The outcome of a case (an object or its JSON text), or the error naming the entry the programs would refuse. */
export function computeCase(match: Case | string, options?: ComputeOptions): Promise<Outcome | CaseError>;

/** A case as far as it is entered: any entry may be missing. */
export interface PartialCase {
  format: 50 | 20;
  players?: "men" | "women" | null;
  oversEach?: number | null;
  team1Stoppages?: Partial<Team1Stoppage>[] | null;
  team1Runs?: number | null;
  team2Overs?: number | null;
  team2Stoppages?: Partial<Team2Stoppage>[] | null;
  team2Score?: number | null;
}

/** An entry that breaks a rule of what it may be, as the programs would refuse it. */
export interface BrokenRule {
  /** The entry refused, e.g. "team1Stoppages[2].wickets"; a whole stoppage, "team1Stoppages[32]". */
  entry: string;
  rule:
    | 'oversEachAboveLimit' | 'oversEachBelowOne' | 'stoppageBeforeFirstBall' | 'stoppageAfterOversInForce'
    | 'stoppageBeforeStoppageBefore' | 'wicketsBelowNone' | 'wicketsFewerThanBefore' | 'wicketsAboveNine'
    | 'cutBelowStoppage' | 'cutAboveOversInForce' | 'cutToNoBalls' | 'runsBelowNone' | 'team2OversBelowNone'
    | 'team2OversAboveInnings' | 'team1StoppagesFull' | 'stoppageAfterTheEnd' | 'noOversToBat'
    | 'cutToAtTheLastBall' | 'penaltyAtTheLastBall';
  reason: string;
  /** The earlier entry the rule holds this one to (the stoppage before, the entry that set the overs in force). */
  clashesWith?: string;
  /** The entry's figure (overs and balls in balls). */
  value: number;
  /** The figure it had to keep to, likewise; 0 where the rule has none. */
  limit: number;
}

export interface CaseCheck {
  /** Every rule broken, in the order the programs ask for the entries. */
  broken: BrokenRule[];
  /** What each team-2 stoppage asks for after its wickets (both where its overs bowled are not known). */
  team2Asks: { cutTo: boolean; penaltyRuns: boolean }[];
  /** What the programs would say of the case besides their questions. */
  notices: string[];
}

/** Every rule the entries of a case so far break, all at once; entries missing are not refused. */
export function checkCase(match: PartialCase | string): Promise<CaseCheck | CaseError>;

/** Resolves when the WebAssembly engine is loaded. */
export function ready(): Promise<void>;
