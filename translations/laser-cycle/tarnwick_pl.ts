<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Wywołanie makra dla 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Wywołanie makra dla 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Wprowadź poprawną wartość w polu 'numer korektora długości'</translation>
        </message>
    </context>
    <context>
        <name>FavoritePopup</name>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
    </context>
    <context>
        <name>CyclePageFrame</name>
        <message>
            <source>Macro call</source>
            <translation>Wywołanie makra</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>Usunięto z ulubionych</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>Zapisano w ulubionych</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>Najpierw wybierz sterowanie!</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>Dla tego narzędzia nie ma wywołania makra.</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Skopiowano do schowka</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>Wprowadź nazwę:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>Znaleziono wpis w bazie danych.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
    </context>
    <context>
        <name>ToolOffsetCallEntry</name>
        <message>
            <source>Optional, you can enter your tool offset numbers:</source>
            <translation>Opcjonalnie możesz wprowadzić numery korektorów narzędzia:</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>Wprowadź numery korektorów narzędzia:</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>Numery korektorów narzędzia:</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>Korektor długości:</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>Korektor promienia:</translation>
        </message>
    </context>
</TS>
