<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Výběr řídicího systému</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Vyberte svůj řídicí systém:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Řídicí systémy</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Stroje</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





Seznam strojů je prázdný!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Výrobce: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Umístění: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Název: %1 
Řídicí systém: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Smazat stroj</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">Přejetím zpět zrušíte</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Není možné!</translation>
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
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>V nastavení nebyl vybrán výchozí řídicí systém!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>Chyba zápisu do databáze</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Chyba odstranění z databáze</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>Oblíbená položka %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>Uloženo v palcích</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>Uloženo v mm</translation>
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
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">Nesprávné zadání:
rádius břitu nesmí být
větší než rádius</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>Zadejte údaje nástroje:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>Chybí údaj: Zadejte prosím něco do pole &apos;Název&apos;</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>Chybí údaj: Vyberte prosím řídicí systém ze seznamu</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Stroj uložen</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Stroj aktualizován</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Chyba:
Stroj se nepodařilo aktualizovat</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Chyba:
Stroj se nepodařilo uložit</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Zadejte prosím údaje o stroji:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Údaje o stroji</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Název*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Řídicí systém*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Měrná jednotka</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Vyberte typ stroje</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Vyberte systém</translation>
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
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> Volitelně: číslo korekce</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>Korekce délky: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>Korekce rádiusu: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>Zadejte H nebo D</translation>
    </message>
</context>
</TS>
