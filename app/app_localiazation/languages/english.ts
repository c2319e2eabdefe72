<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AppTranslation</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Check In</source>
        <translation>Check In</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Check Out</translation>
    </message>
    <message>
        <source>Wake Up</source>
        <translation>Wake Up</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Guest Name</source>
        <translation>Guest Name</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Not Clean</source>
        <translation>Not Clean</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Edit Details</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Dial Plan</source>
        <translation>Dial Plan</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Emergency</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>National</source>
        <translation>National</translation>
    </message>
    <message>
        <source>International</source>
        <translation>International</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Dark Mode</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>english</source>
        <translation>english</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Room Number</translation>
    </message>
    <message>
        <source>Wake Up Calls</source>
        <translation>Wake Up Calls</translation>
    </message>
    <message>
        <source>Wake Up List</source>
        <translation>Wake Up List</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Room Range</source>
        <translation>Room Range</translation>
    </message>
    <message>
        <source>Extension Range</source>
        <translation>Extension Range</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>Ip Configuration</translation>
    </message>
    <message>
        <source>Print Invoice</source>
        <translation>Invoice PDF</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Checkout</translation>
    </message>
    <message>
        <source>This stay has already ended at another desk; nothing was changed</source>
        <translation>This stay has already ended at another desk; nothing was changed</translation>
    </message>
    <message>
        <source>A room number may have at most nine digits</source>
        <translation>A room number may have at most nine digits</translation>
    </message>
    <message>
        <source>A room range may hold at most 2000 rooms</source>
        <translation>A room range may hold at most 2000 rooms</translation>
    </message>
    <message>
        <source>No call server profile is saved, so nothing was deleted</source>
        <translation>No call server profile is saved, so nothing was deleted</translation>
    </message>
    <message>
        <source>Reset failed</source>
        <translation>Reset failed</translation>
    </message>
    <message>
        <source>Changes not stored: the stay is as it was</source>
        <translation>Changes not stored: the stay is as it was</translation>
    </message>
    <message>
        <source>The stay of this room is not on this desk yet</source>
        <translation>The stay of this room is not on this desk yet</translation>
    </message>
    <message>
        <source>Invoice Information</source>
        <translation>Invoice Information</translation>
    </message>
    <message>
        <source>Select Room Type</source>
        <translation>Select Room Type</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Sales Tax (%)</source>
        <translation>Sales Tax (%)</translation>
    </message>
    <message>
        <source>Occupancy Tax (%)</source>
        <translation>Occupancy Tax (%)</translation>
    </message>
    <message>
        <source>Save Price</source>
        <translation>Save Price</translation>
    </message>
    <message>
        <source>Updated Prices:</source>
        <translation>Updated Prices:</translation>
    </message>
    <message>
        <source>Price updated for </source>
        <translation>Price updated for </translation>
    </message>
    <message>
        <source>Please enter sales tax percentage</source>
        <translation>Please enter sales tax percentage</translation>
    </message>
    <message>
        <source>Please enter occupancy tax percentage</source>
        <translation>Please enter occupancy tax percentage</translation>
    </message>
    <message>
        <source>Enter a percentage from 0 to 100</source>
        <translation>Enter a percentage from 0 to 100</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to 9999</source>
        <translation>Enter a whole number from 0 to 9999</translation>
    </message>
    <message>
        <source>The invoice is saved, but its copy in Documents failed: </source>
        <translation>The invoice is saved, but its copy in Documents failed: </translation>
    </message>
    <message>
        <source>The invoice is saved, but it could not be opened: </source>
        <translation>The invoice is saved, but it could not be opened: </translation>
    </message>
    <message>
        <source>The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online</source>
        <translation>The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online</translation>
    </message>
</context>
</TS>
