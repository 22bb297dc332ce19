<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>Krok %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>Czy na pewno zamknąć aplikację?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>Zamknij aplikację</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Niemożliwe ze sterowaniem Fagor</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Niemożliwe ze sterowaniem Heidenhain</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Sondy pomiarowe</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Sondy do pomiaru narzędzi</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>Odwiedź nas na</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Błąd:
Baza danych jest uszkodzona</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Sondy pomiarowe</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Sondy do pomiaru narzędzi</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Maszyny</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>O aplikacji</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikacji</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>Frezarka</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>Tokarka</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metryczny</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>Błąd:
Nie można odczytać pliku ustawień. Plik pozostaje bez zmian; zmiany ustawień nie są zapisywane</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>Baza danych jest zablokowana przez inny program</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Nie można otworzyć bazy danych</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>Błąd:
Plik ustawień jest tylko do odczytu. Plik pozostaje bez zmian; zmiany ustawień nie są zapisywane</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>Błąd:
Folder pliku ustawień jest tylko do odczytu; zmiany ustawień nie są zapisywane</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>Błąd:
Baza danych pochodzi z nowszej wersji aplikacji. Jest tylko odczytywana; nic nie jest w niej zapisywane</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>Błąd:
Brak miejsca na plik ustawień; zmiany ustawień mogą nie zostać zapisane</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>Ta maszyna już nie istnieje</translation>
    </message>
</context>
</TS>
