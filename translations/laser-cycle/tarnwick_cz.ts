<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Volání makra pro 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Volání makra pro 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Zadejte prosím správnou hodnotu do pole 'číslo korekce délky'</translation>
        </message>
    </context>
    <context>
        <name>FavoritePopup</name>
        <message>
            <source>Cancel</source>
            <translation>Zrušit</translation>
        </message>
    </context>
    <context>
        <name>CyclePageFrame</name>
        <message>
            <source>Macro call</source>
            <translation>Volání makra</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>Oblíbená položka odstraněna</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>Oblíbená položka uložena</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>Nejprve vyberte řídicí systém!</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>Pro tento nástroj neexistuje volání makra.</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Zkopírováno do schránky</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>Zadejte název:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>Záznam nalezen v databázi.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Smazat</translation>
        </message>
    </context>
    <context>
        <name>ToolOffsetCallEntry</name>
        <message>
            <source>Optional, you can enter your tool offset numbers:</source>
            <translation>Volitelně můžete zadat čísla korekcí nástroje:</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>Zadejte prosím čísla korekcí nástroje:</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>Čísla korekcí nástroje:</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>Korekce délky:</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>Korekce rádiusu:</translation>
        </message>
    </context>
</TS>
