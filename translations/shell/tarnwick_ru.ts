<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>Шаг %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>Закрыть приложение?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>Выйти из приложения</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Невозможно с системой ЧПУ Fagor</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Невозможно с системой ЧПУ Heidenhain</translation>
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
        <translation>Щупы</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Щупы для инструмента</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>Посетите нас</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Ошибка:
База данных повреждена</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Щупы</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Щупы для инструмента</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Станки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>О приложении</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>Фрезерный станок</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>Токарный станок</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрическая</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>Ошибка:
Не удаётся прочитать файл настроек. Он остаётся без изменений; изменения настроек не сохраняются</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>База данных заблокирована другой программой</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Не удаётся открыть базу данных</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>Ошибка:
Файл настроек доступен только для чтения. Он остаётся без изменений; изменения настроек не сохраняются</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>Ошибка:
Папка файла настроек доступна только для чтения; изменения настроек не сохраняются</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>Ошибка:
База данных создана более новой версией приложения. Она только читается, в неё ничего не сохраняется</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>Ошибка:
Для файла настроек не осталось места; изменения настроек могут не сохраниться</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>Этого станка больше нет</translation>
    </message>
</context>
</TS>
