<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Выбор системы ЧПУ</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Выберите вашу систему ЧПУ:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Системы ЧПУ</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Станки</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





Список станков пуст!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Производитель: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Местоположение: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Имя: %1 
Система ЧПУ: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Удалить станок</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Проведите обратно для отмены</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing:
Please enter something
into the 'Name' field</source>
        <translation>Нет данных:
Введите что-нибудь
в поле 'Имя'</translation>
    </message>
    <message>
        <source>Entry missing:
Please choose a control
from the box</source>
        <translation>Нет данных:
Выберите систему ЧПУ
из списка</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Станок сохранён</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Станок обновлён</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Ошибка:
Не удалось обновить станок</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Ошибка:
Не удалось сохранить станок</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Введите данные станка:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Данные станка</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Имя*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Система ЧПУ*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Единица измерения</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Выберите тип станка</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Выберите систему ЧПУ</translation>
    </message>
</context>
</TS>
