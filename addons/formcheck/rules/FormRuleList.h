#pragma once

#include <span>

// The rules of the form check, one file each, and the keys allowances name them by.
namespace form_check {

class RuleContext;

struct FormRule {
    const char* key;
    void (*run)(RuleContext&);
};

// Every control has a caption of its own beside it (CaptionsOfControls.cpp).
void captionsOfControls(RuleContext& c);
// No caption is drawn twice at one control or over itself (CaptionsDrawnTwice.cpp).
void captionsDrawnTwice(RuleContext& c);
// No caption stands nearer another control than its own (CaptionsBesideOthers.cpp).
void captionsBesideOthers(RuleContext& c);
// A control stands in no cell of a row or column another caption names (ControlsInOwnGroups.cpp).
void controlsInOwnGroups(RuleContext& c);
// No other text stands between a caption and the control right of it (CaptionsNextToControls.cpp).
void captionsNextToControls(RuleContext& c);
// A caption's words are its own control's, not a neighbour's (CaptionsReadAsTheirOwn.cpp).
void captionsReadAsTheirOwn(RuleContext& c);
// A caption says which control it is, not its place in a count (CaptionsSayWhatTheyName.cpp).
void captionsSayWhatTheyName(RuleContext& c);
// Like switches of one setting show each its position (SwitchesTellApart.cpp).
void switchesTellApart(RuleContext& c);
// A background's rows name controls the form holds and shows (CaptionsNameControls.cpp).
void captionsNameControls(RuleContext& c);
// A background's caption has something beside it (CaptionsNameSomething.cpp).
void captionsNameSomething(RuleContext& c);
// A caption stands over its control as its row's others do (CaptionsCentred.cpp).
void captionsCentred(RuleContext& c);
// A background's captions stand in one font (CaptionsInOneFont.cpp).
void captionsInOneFont(RuleContext& c);
// Captions on one row stand on one line (RowCaptionsAligned.cpp).
void rowCaptionsAligned(RuleContext& c);
// A row of captions does not stand off its controls by one amount (RowCaptionsShifted.cpp).
void rowCaptionsShifted(RuleContext& c);
// The captions left of a column of controls stand at one edge (ColumnCaptionsAligned.cpp).
void columnCaptionsAligned(RuleContext& c);
// A text fits across what draws it (TextsFitAcross.cpp).
void textsFitAcross(RuleContext& c);
// A widget's text is not cut at its top or bottom (TextsFitInHeight.cpp).
void textsFitInHeight(RuleContext& c);
// No two texts overlap (TextsApart.cpp).
void textsApart(RuleContext& c);
// No caption lies under what paints over it (CaptionsUncovered.cpp).
void captionsUncovered(RuleContext& c);
// A caption keeps room around it (CaptionsRoomy.cpp).
void captionsRoomy(RuleContext& c);
// A caption beside its own control keeps its distance from it (CaptionsKeepTheirDistance.cpp).
void captionsKeepTheirDistance(RuleContext& c);
// A caption's ink keeps a pixel of background from every line (InkClearOfLines.cpp).
void inkClearOfLines(RuleContext& c);
// No text lies across a border (TextsInsideBoxes.cpp).
void textsInsideBoxes(RuleContext& c);
// A field's text keeps a pixel from its edge (FieldTextsClear.cpp).
void fieldTextsClear(RuleContext& c);
// A value field keeps a pixel of ground from other controls' painting (FieldsApart.cpp).
void fieldsApart(RuleContext& c);
// No widget lies across a border (WidgetsInsideBoxes.cpp).
void widgetsInsideBoxes(RuleContext& c);
// Boxes stand clear of the frames around them (BoxesApart.cpp).
void boxesApart(RuleContext& c);
// Two frames do not stand a pixel or two apart (FramesApart.cpp).
void framesApart(RuleContext& c);
// A graph's scale marks stand at its grid lines (MarksAtGridLines.cpp).
void marksAtGridLines(RuleContext& c);
// A line ends on what it joins and crosses no border (LinesJoinBoxes.cpp).
void linesJoinBoxes(RuleContext& c);
// A line leading to a text or widget reaches what it draws (LinesReachWhatTheyJoin.cpp).
void linesReachWhatTheyJoin(RuleContext& c);
// A graph's level marks stand at its level lines (LevelMarksAtGridLines.cpp).
void levelMarksAtGridLines(RuleContext& c);
// A background's position marks on one line stand apart (MarksApart.cpp).
void marksApart(RuleContext& c);
// Buttons of one group keep one spacing (ButtonsEvenlySpaced.cpp).
void buttonsEvenlySpaced(RuleContext& c);
// No area of a background's own colour would hold a control (NoBareAreas.cpp).
void noBareAreas(RuleContext& c);
// No frame ends short of its neighbour over bare page colour (FramesEndTogether.cpp).
void framesEndTogether(RuleContext& c);
// Controls stand in frames where the page's others do (ControlsFramed.cpp).
void controlsFramed(RuleContext& c);
// A frame holds something besides its heading (FramesHoldSomething.cpp).
void framesHoldSomething(RuleContext& c);
// Each row of controls lies in its background's band (RowsInBands.cpp).
void rowsInBands(RuleContext& c);
// A plate lies under all of a row's captions or none (PlatesAlike.cpp).
void platesAlike(RuleContext& c);
// A group's heading stands at the top of its own frame (HeadingsFramed.cpp).
void headingsFramed(RuleContext& c);
// A box in a row of boxes that show values shows one (BoxesShowSomething.cpp).
void boxesShowSomething(RuleContext& c);
// A frame's lines show (FrameLinesShow.cpp).
void frameLinesShow(RuleContext& c);
// Every child lies inside its parent (ChildrenInside.cpp).
void childrenInside(RuleContext& c);
// A band set in from one side of its pane stops short of the other (BandsInsidePanes.cpp).
void bandsInsidePanes(RuleContext& c);
// The words of a column of like buttons stand at one place (ButtonWordsInColumn.cpp).
void buttonWordsInColumn(RuleContext& c);
// A lamp has a caption, a letter or a named row (IndicatorsNamed.cpp).
void indicatorsNamed(RuleContext& c);
// A text stands out of its ground (TextsStandOut.cpp).
void textsStandOut(RuleContext& c);
// A widget's text is drawn in a pixel font at its size, every character a glyph of it
// (TextsInPixelFonts.cpp).
void textsInPixelFonts(RuleContext& c);
// A popup's list holds as many rows as names (PopupListsFit.cpp).
void popupListsFit(RuleContext& c);
// The scroll bars of one form stand alike inside or outside their lists' boxes
// (ScrollBarsAlike.cpp).
void scrollBarsAlike(RuleContext& c);

// The rules in the order they run: opening the popups' lists comes last, since it may make and
// drop widgets of the form.
inline constexpr FormRule kFormRules[] = {
    {"caption", captionsOfControls},
    {"twice", captionsDrawnTwice},
    {"beside", captionsBesideOthers},
    {"group", controlsInOwnGroups},
    {"between", captionsNextToControls},
    {"words", captionsReadAsTheirOwn},
    {"count", captionsSayWhatTheyName},
    {"alike", switchesTellApart},
    {"shown", captionsNameControls},
    {"alone", captionsNameSomething},
    {"row", rowCaptionsAligned},
    {"font", captionsInOneFont},
    {"centred", captionsCentred},
    {"shifted", rowCaptionsShifted},
    {"left", columnCaptionsAligned},
    {"wide", textsFitAcross},
    {"cut", textsFitInHeight},
    {"overlap", textsApart},
    {"covered", captionsUncovered},
    {"room", captionsRoomy},
    {"distance", captionsKeepTheirDistance},
    {"ink", inkClearOfLines},
    {"border", textsInsideBoxes},
    {"edge", fieldTextsClear},
    {"touch", fieldsApart},
    {"across", widgetsInsideBoxes},
    {"apart", boxesApart},
    {"double", framesApart},
    {"spacing", buttonsEvenlySpaced},
    {"joins", linesJoinBoxes},
    {"reach", linesReachWhatTheyJoin},
    {"marks", marksAtGridLines},
    {"levels", levelMarksAtGridLines},
    {"together", marksApart},
    {"empty", framesHoldSomething},
    {"bare", noBareAreas},
    {"short", framesEndTogether},
    {"framed", controlsFramed},
    {"band", rowsInBands},
    {"plate", platesAlike},
    {"heading", headingsFramed},
    {"value", boxesShowSomething},
    {"line", frameLinesShow},
    {"contrast", textsStandOut},
    {"pixel", textsInPixelFonts},
    {"named", indicatorsNamed},
    {"column", buttonWordsInColumn},
    {"pane", bandsInsidePanes},
    {"outside", childrenInside},
    {"scroll", scrollBarsAlike},
    {"list", popupListsFit},
};

} // namespace form_check
